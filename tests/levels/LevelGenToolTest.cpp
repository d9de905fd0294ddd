// The level generator run as a designer runs it, on recipes it must refuse.
#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace tw::levels {
namespace {

const std::string Levelgen = std::string(TW_BINARY_DIR) + "/tools/levelgen/levelgen";

// Two colours; the marked group 0 is a single red screw.
const char* const OneColourGroup = "R red\nB blue\nRB\nRR\ngroups\n01\n11\n";
const char* const Tiny = "R red\nR\n";

struct RefusedRecipe {
    const char* name;
    std::string recipes;
    const char* picture;
    const char* line; // what standard error says
};

// A recipe the generator cannot honour once gave an "[error]" line, status 0 and a level with
// no layers; none of a book's levels may be written when one of them fails.
TEST(LevelGenTool, ARecipeItCannotHonourExitsNonZeroAndWritesNothing)
{
    const std::string heart = std::string(R"({"puzzle":1,"picture":"heart.txt","groups":3,"seed":100,)") +
                              R"("minShare":0.1,"maxShare":0.5})";
    const RefusedRecipe cases[] = {
        {"a one-colour marked group", R"({"puzzles":[{"puzzle":2,"picture":"p.txt","groups":2}]})", OneColourGroup,
         "puzzle_2.json: not made"},
        {"a tiny picture", R"({"puzzles":[{"puzzle":2,"picture":"p.txt","groups":3}]})", Tiny,
         "puzzle_2.json: not made"},
        {"no groups", R"({"puzzles":[{"puzzle":2,"picture":"p.txt","groups":0}]})", Tiny,
         "puzzle_2: groups 0 is out of range"},
        {"two billion groups", R"({"puzzles":[{"puzzle":2,"picture":"p.txt","groups":2000000000}]})", Tiny,
         "puzzle_2: groups 2000000000 is out of range"},
        {"a good level beside a bad one", R"({"puzzles":[)" + heart + R"(,{"puzzle":2,"picture":"p.txt","groups":3}]})",
         Tiny, "puzzle_2.json: not made"},
    };
    for (const RefusedRecipe& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        dir.Write("recipes.json", c.recipes);
        dir.Write("pictures/p.txt", c.picture);
        std::filesystem::copy_file(std::string(TW_SOURCE_DIR) + "/tools/levelgen/pictures/heart.txt",
                                   dir.Path() / "pictures/heart.txt");
        std::filesystem::create_directories(dir.Path() / "out");
        const std::string command = "cd '" + dir.Path().string() + "' && '" + Levelgen +
                                    "' puzzle recipes.json pictures out > out.txt 2> err.txt";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1) << dir.Read("err.txt");
        EXPECT_NE(dir.Read("err.txt").find(c.line), std::string::npos) << dir.Read("err.txt");
        EXPECT_TRUE(std::filesystem::is_empty(dir.Path() / "out")) << "nothing written";
    }
}

} // namespace
} // namespace tw::levels
