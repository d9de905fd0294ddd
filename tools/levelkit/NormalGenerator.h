#pragma once

#include "src/board/MapClass.h"

#include <string>
#include <tuple>
#include <vector>

namespace tw::levels {

// How one layer of a normal level is made.
struct LayerRecipe {
    // rect, diamond, ring, cross, hourglass, heart, arrow, stairs, islands, triangle, disc,
    // octagon, house, tree, bowtie, and the letters T, L, U, H, C, E, X
    std::string shape = "rect";
    int width = 3;
    int height = 3;
    int colours = 2;
    int free = 1;   // free ordinary holes at the start
    int solved = 0; // screws that start in their own hole
    bool adHole = false;
    // Wanted share of random move orders that run out of moves.
    double minShare = 0.0;
    double maxShare = 1.0;
    // Wanted share of the player model's plays that run out of moves; when given (maxStuck at
    // 0 or more) it is the measure the layer is chosen by, instead of the random move orders.
    double minStuck = 0.0;
    double maxStuck = -1.0;
    // Whose stuck rate that is: "careful", "careless", or the player in between when left out.
    // A named player's layer that gives minShare must also meet minShare..maxShare.
    std::string player{};
    // Pieces that hold screws, each on a different misplaced screw (padlocks on any ordinary
    // cell): how many frozen screws and how thick their ice, covered screws, padlocked cells.
    int frozen = 0;
    int ice = 2;
    int covered = 0;
    int padlocked = 0;

    static constexpr auto JsonFields()
    {
        return std::tuple{TW_JSON_FIELD(LayerRecipe, shape),
                          TW_JSON_FIELD(LayerRecipe, width),
                          TW_JSON_FIELD(LayerRecipe, height),
                          TW_JSON_FIELD(LayerRecipe, colours),
                          TW_JSON_FIELD(LayerRecipe, free),
                          TW_JSON_FIELD(LayerRecipe, solved),
                          TW_JSON_FIELD(LayerRecipe, adHole),
                          TW_JSON_FIELD(LayerRecipe, minShare),
                          TW_JSON_FIELD(LayerRecipe, maxShare),
                          TW_JSON_FIELD(LayerRecipe, minStuck),
                          TW_JSON_FIELD(LayerRecipe, maxStuck),
                          TW_JSON_OPTIONAL_FIELD(LayerRecipe, player),
                          TW_JSON_OPTIONAL_FIELD(LayerRecipe, frozen),
                          TW_JSON_OPTIONAL_FIELD(LayerRecipe, ice),
                          TW_JSON_OPTIONAL_FIELD(LayerRecipe, covered),
                          TW_JSON_OPTIONAL_FIELD(LayerRecipe, padlocked)};
    }
};

struct NormalRecipe {
    int level = 0;
    int seed = 0;
    int pool = 3; // the layers draw their colours from the first `pool` palette colours
    std::vector<LayerRecipe> layers;

    static constexpr auto JsonFields()
    {
        return std::tuple{TW_JSON_FIELD(NormalRecipe, level), TW_JSON_FIELD(NormalRecipe, seed),
                          TW_JSON_FIELD(NormalRecipe, pool), TW_JSON_FIELD(NormalRecipe, layers)};
    }
};

struct NormalRecipeBook {
    std::vector<NormalRecipe> levels;

    static constexpr auto JsonFields() { return std::tuple{TW_JSON_FIELD(NormalRecipeBook, levels)}; }
};

// The cells of a shape inside a width x height box, bottom row first.
std::vector<std::pair<int, int>> ShapeCells(const std::string& shape, int width, int height);

// Same recipe, same level. Every layer can be cleared without its ad hole; of the candidates
// tried, the first whose measure (the player model's stuck rate, or else the share of failing
// random move orders) lies in the wanted range is kept, else the nearest one.
MapClass GenerateNormal(const NormalRecipe& recipe);

} // namespace tw::levels
