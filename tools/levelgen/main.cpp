// levelgen normal RECIPES.json OUT_DIR
// levelgen puzzle RECIPES.json PICTURE_DIR OUT_DIR
// Makes the level files from their recipes; the same recipe always gives the same files.
#include "tools/levelkit/LevelFile.h"
#include "tools/levelkit/NormalGenerator.h"
#include "tools/levelkit/PuzzleGenerator.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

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

// Counts the errors the generators log while it lives: each is a level that must not be written.
class ErrorCount {
public:
    ErrorCount()
    {
        id_ = Log::AddListener([this](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    }
    ~ErrorCount() { Log::RemoveListener(id_); }
    ErrorCount(const ErrorCount&) = delete;
    ErrorCount& operator=(const ErrorCount&) = delete;
    int errors = 0;

private:
    int id_ = 0;
};

struct Made {
    fs::path path;
    MapClass level;
};

// A level the generator gave up on, or one the board would refuse, is reported and nothing at
// all is written, so that a broken recipe cannot leave half a set of levels behind.
bool Keep(std::vector<Made>& made, fs::path path, MapClass level, int errors)
{
    std::string why;
    const bool emptyLayer = std::any_of(level.layers.begin(), level.layers.end(),
                                        [](const MapLayer& layer) { return layer.mapItems.empty(); });
    if (errors > 0) {
        why = "the generator reported an error";
    } else if (LevelFitsBoard(level, &why) && emptyLayer) {
        why = "a layer has no cells";
    }
    if (!why.empty()) {
        std::fprintf(stderr, "%s: not made: %s\n", path.string().c_str(), why.c_str());
        return false;
    }
    made.push_back({std::move(path), std::move(level)});
    return true;
}

int WriteAll(const std::vector<Made>& made)
{
    for (const Made& level : made) {
        if (!WriteTextFile(level.path, LevelText(level.level))) {
            std::fprintf(stderr, "%s: cannot be written\n", level.path.string().c_str());
            return 1;
        }
        std::printf("wrote %s\n", level.path.string().c_str());
    }
    return 0;
}

// A recipe asking for more than a board holds is refused before anything is made for it.
bool InRange(const char* what, long long value, long long lo, long long hi, const std::string& recipe)
{
    if (value < lo || value > hi) {
        std::fprintf(stderr, "%s: %s %lld is out of range (%lld to %lld)\n", recipe.c_str(), what, value, lo, hi);
        return false;
    }
    return true;
}

int Normal(const fs::path& recipes, const fs::path& out)
{
    const auto book = ReadRecipes<NormalRecipeBook>(recipes);
    if (!book) {
        return 1;
    }
    std::vector<Made> made;
    bool ok = true;
    for (const NormalRecipe& recipe : book->levels) {
        const std::string name = "normal_" + std::to_string(recipe.level);
        bool fits = InRange("layers", static_cast<long long>(recipe.layers.size()), 1, MaxLayers, name);
        for (const LayerRecipe& layer : recipe.layers) {
            fits = InRange("layer width", layer.width, 1, MaxGridSide, name) && fits;
            fits = InRange("layer height", layer.height, 1, MaxGridSide, name) && fits;
        }
        if (!fits) {
            ok = false;
            continue;
        }
        ErrorCount count;
        MapClass level = GenerateNormal(recipe);
        ok = Keep(made, out / (name + ".json"), std::move(level), count.errors) && ok;
    }
    return ok ? WriteAll(made) : 1;
}

int Puzzle(const fs::path& recipes, const fs::path& pictures, const fs::path& out)
{
    const auto book = ReadRecipes<PuzzleRecipeBook>(recipes);
    if (!book) {
        return 1;
    }
    std::vector<Made> made;
    bool ok = true;
    for (const PuzzleRecipe& recipe : book->puzzles) {
        const std::string name = "puzzle_" + std::to_string(recipe.puzzle);
        const auto text = ReadTextFile(pictures / recipe.picture);
        std::string error;
        const auto picture = text ? ParsePicture(*text, &error) : std::nullopt;
        if (!picture) {
            std::fprintf(stderr, "%s: %s\n", recipe.picture.c_str(), text ? error.c_str() : "cannot be read");
            ok = false;
            continue;
        }
        // Every group has at least two screws.
        if (!InRange("groups", recipe.groups, 1, static_cast<long long>(MaxLayerCells / 2), name)) {
            ok = false;
            continue;
        }
        ErrorCount count;
        MapClass level = GeneratePuzzle(*picture, recipe);
        ok = Keep(made, out / (name + ".json"), std::move(level), count.errors) && ok;
    }
    return ok ? WriteAll(made) : 1;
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
