#pragma once

#include "src/board/MapClass.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace tw::levels {

// A pixel picture: rows top first, as drawn in the text; `colours[i]` is the hole colour of
// the character `keys[i]`; '.' is no cell. `groups`, when given, marks each cell with the
// digit of its group, in rows like the picture's.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::string> rows;
    std::string keys;
    std::vector<std::string> colours;
    std::vector<std::string> groups;
};

// Text form: key lines "R red" (a character and a palette colour name), then the grid lines,
// then optionally a line "groups" and the group rows (a digit on every cell, '.' elsewhere).
// Lines starting with '#' are comments.
std::optional<Picture> ParsePicture(std::string_view text, std::string* error = nullptr);

struct PuzzleRecipe {
    int puzzle = 0;
    std::string picture; // file under the pictures folder
    int groups = 4;
    int seed = 0;
    double minShare = 0.0;
    double maxShare = 0.6;
    // Pieces that hold screws, in every group: frozen screws and their ice, covered screws,
    // padlocked cells.
    int frozen = 0;
    int ice = 2;
    int covered = 0;
    int padlocked = 0;

    static constexpr auto JsonFields()
    {
        return std::tuple{
            TW_JSON_FIELD(PuzzleRecipe, puzzle),           TW_JSON_FIELD(PuzzleRecipe, picture),
            TW_JSON_FIELD(PuzzleRecipe, groups),           TW_JSON_FIELD(PuzzleRecipe, seed),
            TW_JSON_FIELD(PuzzleRecipe, minShare),         TW_JSON_FIELD(PuzzleRecipe, maxShare),
            TW_JSON_OPTIONAL_FIELD(PuzzleRecipe, frozen),  TW_JSON_OPTIONAL_FIELD(PuzzleRecipe, ice),
            TW_JSON_OPTIONAL_FIELD(PuzzleRecipe, covered), TW_JSON_OPTIONAL_FIELD(PuzzleRecipe, padlocked)};
    }
};

struct PuzzleRecipeBook {
    std::vector<PuzzleRecipe> puzzles;

    static constexpr auto JsonFields() { return std::tuple{TW_JSON_FIELD(PuzzleRecipeBook, puzzles)}; }
};

// One layer whose holes are the picture; its groups are the picture's marked groups (in the
// order of their digits) or else `groups` bands of the picture (bottom first when rows split it
// well), of at least two colours each, each clearable by itself, each with an ad hole on an
// empty spot of the picture near it when there is one.
MapClass GeneratePuzzle(const Picture& picture, const PuzzleRecipe& recipe);

} // namespace tw::levels
