// levelgen normal RECIPES.json OUT_DIR
// levelgen puzzle RECIPES.json PICTURE_DIR OUT_DIR
// Makes the level files from their recipes; the same recipe always gives the same files.
#include "tools/levelkit/LevelFile.h"
#include "tools/levelkit/NormalGenerator.h"
#include "tools/levelkit/PuzzleGenerator.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace tw;
using namespace tw::levels;

namespace {

template <typename T>
std::optional<T> ReadRecipes(const fs::path& path)
{
    const auto text = ReadTextFile(path);
    std::string error;
    auto book = text ? json::Read<T>(*text, &error) : std::nullopt;
    if (!book) {
        std::fprintf(stderr, "%s: %s\n", path.string().c_str(), text ? error.c_str() : "cannot be read");
    }
    return book;
}

bool Write(const fs::path& path, const MapClass& level)
{
    if (!WriteTextFile(path, LevelText(level))) {
        std::fprintf(stderr, "%s: cannot be written\n", path.string().c_str());
        return false;
    }
    std::printf("wrote %s\n", path.string().c_str());
    return true;
}

int Normal(const fs::path& recipes, const fs::path& out)
{
    const auto book = ReadRecipes<NormalRecipeBook>(recipes);
    if (!book) {
        return 1;
    }
    for (const NormalRecipe& recipe : book->levels) {
        if (!Write(out / ("normal_" + std::to_string(recipe.level) + ".json"), GenerateNormal(recipe))) {
            return 1;
        }
    }
    return 0;
}

int Puzzle(const fs::path& recipes, const fs::path& pictures, const fs::path& out)
{
    const auto book = ReadRecipes<PuzzleRecipeBook>(recipes);
    if (!book) {
        return 1;
    }
    for (const PuzzleRecipe& recipe : book->puzzles) {
        const auto text = ReadTextFile(pictures / recipe.picture);
        std::string error;
        const auto picture = text ? ParsePicture(*text, &error) : std::nullopt;
        if (!picture) {
            std::fprintf(stderr, "%s: %s\n", recipe.picture.c_str(), text ? error.c_str() : "cannot be read");
            return 1;
        }
        if (!Write(out / ("puzzle_" + std::to_string(recipe.puzzle) + ".json"), GeneratePuzzle(*picture, recipe))) {
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "normal" && argc == 4) {
        return Normal(argv[2], argv[3]);
    }
    if (mode == "puzzle" && argc == 5) {
        return Puzzle(argv[2], argv[3], argv[4]);
    }
    std::fprintf(stderr, "usage: levelgen normal RECIPES.json OUT_DIR\n"
                         "       levelgen puzzle RECIPES.json PICTURE_DIR OUT_DIR\n");
    return 2;
}
