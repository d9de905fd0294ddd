/*
 * Generates normal levels by trial: for each layer of a recipe it builds random candidates, throws
 * out those that cannot be cleared, scores the rest and keeps the closest to the wanted range.
 * ShapeCells supplies the places, PickColours and MakeLayer fill them, and Measure returns the
 * score and its distance from the range. The randomness comes from a Dice seeded by recipe seed,
 * layer index and attempt, so adding, removing or reordering draws changes the levels that
 * existing recipes give.
 */
#include "tools/levelkit/NormalGenerator.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "src/levelcheck/Palette.h"
#include "src/levelcheck/Solver.h"
#include "tools/levelkit/LevelFile.h"
#include "tools/levelkit/PlayerBot.h"
#include "tools/levelkit/Scramble.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace tw::levels {
namespace {

constexpr int kAttempts = 400;
constexpr int kPlayouts = 800;
constexpr int kBotAttempts = 200;
constexpr int kBotPlays = 400;
// A layer measured by a named player holds ice, covers or padlocks, whose plays are slow: fewer
// candidates of fewer plays each, and none the ad hole cannot get that player or the careless one
// out of.
constexpr int kPlayerAttempts = 60;
constexpr int kPlayerPlays = 200;

// Tells whether a cell of the width x height box belongs to the shape, with y = 0 as the bottom
// row. The slanted shapes compare cross-multiplied integers instead of dividing. A name that
// matches no branch, such as "rect", fills the whole box.
bool InShape(const std::string& shape, int x, int y, int width, int height)
{
    // Distances from the centre, doubled so that even sizes stay symmetric.
    const int dx = std::abs(2 * x - (width - 1));
    const int dy = std::abs(2 * y - (height - 1));
    // Letters draw their strokes this thick; ex and ey are the distances from the nearest edge.
    const int stroke = std::max(1, std::min(width, height) / 3);
    const int ex = std::min(x, width - 1 - x);
    const int ey = std::min(y, height - 1 - y);
    if (shape == "diamond") {
        // The slack at the end rounds the edge outwards a little. In a 5x5 box the test comes to
        // dx + dy <= 5, which gives rows of 1, 3, 5, 3 and 1 cells.
        return dx * (height - 1) + dy * (width - 1) <= (width - 1) * (height - 1) + std::max(width, height) / 2 * 2;
    }
    if (shape == "ring") {
        // The outer border is always in, and larger boxes get a thicker band: one cell in 5x5, two
        // in 7x7, where a 3x3 gap remains.
        return x == 0 || y == 0 || x == width - 1 || y == height - 1 || dx > width / 2 || dy > height / 2;
    }
    if (shape == "cross") {
        return dx <= width / 3 + 1 || dy <= height / 3 + 1;
    }
    if (shape == "hourglass") {
        return dx * (height - 1) >= (dy - 2) * (width - 1) || dx <= 1;
    }
    if (shape == "heart") {
        // (a² + b² - 1)³ ≤ a² b³, the tip at the bottom; an even width makes the tip two wide.
        const double a = (2 * x - (width - 1)) / (width - 1.0) * 1.05;
        // For an odd width b runs from -0.94 in the bottom row to 1.10 in the top one.
        const double b = (2 * y - (height - 1)) / (height - 1.0) * 1.02 + 0.08 + (width % 2 == 0 ? 0.14 : 0.0);
        const double r = a * a + b * b - 1.0;
        return r * r * r <= a * a * b * b * b;
    }
    if (shape == "arrow") { // pointing up: a head over a shaft a third as wide
        const int head = (height + 1) / 2;
        if (y >= height - head) {
            // In a 5x5 box the head takes the top three rows with 1, 3 and 5 cells from the top
            // down, and the shaft below is one cell wide.
            return dx * (head - 1) <= (width - 1) * (height - 1 - y) + (head - 1);
        }
        return dx <= std::max(1, width / 3);
    }
    if (shape == "stairs") { // rising to the right
        // Column x is filled from the bottom; in a 3x3 box the columns are 1, 2 and 3 cells high.
        return y * width < (x + 1) * height;
    }
    if (shape == "islands") { // two blocks with rounded corners and a gap between
        // The gap has the parity of the width, so both blocks come out equally wide: width 7 gives
        // 3 + 1 + 3 and width 8 gives 3 + 2 + 3.
        const int gap = width % 2 == 1 ? 1 : 2;
        const int half = (width - gap) / 2;
        if (x >= half && x < half + gap) {
            return false;
        }
        const int lx = x < half ? x : x - half - gap;
        // Only the corner cells have both distances at 0. Blocks narrower than three cells keep
        // their corners.
        return half < 3 || std::min(lx, half - 1 - lx) + ey >= 1;
    }
    if (shape == "triangle") {
        // In a 5x5 box the rows hold 5, 5, 3, 3 and 1 cells from the bottom up.
        return dx * (height - 1) <= (width - 1) * (height - 1 - y) + (height - 1);
    }
    if (shape == "disc") {
        // The 105 against 100 lets the edge reach slightly past the true ellipse; a 5x5 box loses
        // just its four corner cells.
        return 100LL * (dx * dx * height * height + dy * dy * width * width) <= 105LL * width * width * height * height;
    }
    if (shape == "octagon") {
        // Cuts a small triangle from each corner: in a 6x6 box the limit is 2, so three cells go
        // at each.
        return ex + ey >= std::max(1, (std::min(width, height) + 1) / 3);
    }
    if (shape == "house") { // a roof over the walls
        const int roof = (height + 1) / 2;
        return y < height - roof || dx * roof <= width * (height - 1 - y) + 1;
    }
    if (shape == "tree") { // a crown over a short trunk
        const int trunk = std::max(1, height / 4);
        if (y < trunk) {
            return dx <= 1;
        }
        return dx * (height - trunk) <= (width - 1) * (height - 1 - y) + (height - trunk) / 2;
    }
    if (shape == "bowtie") {
        // In a 5x5 box the columns are 5, 3, 1, 3 and 5 cells high; the second test keeps the
        // middle joined.
        return dy * (width - 1) <= dx * (height - 1) || dy <= 1;
    }
    if (shape == "T") {
        // As dx is doubled, a stroke of 3 on a width of 9 admits dx 0 and 2, which is three
        // columns.
        return y >= height - stroke || dx <= stroke - 1;
    }
    if (shape == "L") {
        return x < stroke || y < stroke;
    }
    if (shape == "U") {
        return x < stroke || x >= width - stroke || y < stroke;
    }
    if (shape == "H") {
        return x < stroke || x >= width - stroke || dy <= stroke - 1;
    }
    if (shape == "C") {
        return x < stroke || y < stroke || y >= height - stroke;
    }
    if (shape == "E") {
        return x < stroke || y < stroke || y >= height - stroke || dy <= stroke - 1;
    }
    if (shape == "X") {
        return std::abs(dx * (height - 1) - dy * (width - 1)) * std::min(width, height) <=
               2 * (width - 1) * (height - 1);
    }
    return true;
}

// The distance from value to the range, 0 inside it with both ends included: 0.30 against 0.10 to
// 0.25 gives 0.05.
double Miss(double value, double low, double high)
{
    if (value < low) {
        return low - value;
    }
    return value > high ? value - high : 0.0;
}

bool ByBot(const LayerRecipe& recipe)
{
    // The default of -1 leaves the choice to random move orders, while a limit of 0 already asks
    // for the bot.
    return recipe.maxStuck >= 0.0;
}

// The layer's measure and how far it lies outside the wanted range.
std::pair<double, double> Measure(const MapLayer& layer, const LayerRecipe& recipe, Dice& dice)
{
    if (ByBot(recipe)) {
        if (recipe.player.empty()) {
            const double stuck = PlayerBot(layer.mapItems).Measure(kBotPlays, dice.Next()).stuckRate;
            return {stuck, Miss(stuck, recipe.minStuck, recipe.maxStuck)};
        }
        // GenerateNormal skips layers with an unknown player name before it gets here, so the
        // default style is only a fallback.
        const BotStyle player = BotStyleNamed(recipe.player).value_or(BotStyle{});
        const BotMeasure measure = PlayerBot(layer.mapItems, player).Measure(kPlayerPlays, dice.Next());
        // Whoever plays, the ad hole must get them out: the careless player is stuck the most often.
        const BotMeasure careless = PlayerBot(layer.mapItems, BotStyle::Careless()).Measure(kPlayerPlays, dice.Next());
        // A single lost play by either player adds a whole point, so such a candidate can never
        // reach a miss of 0 and end the search.
        const double lostPenalty = measure.lostRate > 0.0 || careless.lostRate > 0.0 ? 1.0 : 0.0;
        double miss = Miss(measure.stuckRate, recipe.minStuck, recipe.maxStuck) + lostPenalty;
        if (recipe.minShare > 0.0) { // and random move orders must run out of moves this often too
            const double share = Solver(layer.mapItems).Measure({kPlayouts, dice.Next(), 0}).outOfMovesShare;
            miss += Miss(share, recipe.minShare, recipe.maxShare);
        }
        // The first value is the named player's stuck rate alone, though the miss may also include
        // the penalty and the share.
        return {measure.stuckRate, miss};
    }
    const double share = Solver(layer.mapItems).Measure({kPlayouts, dice.Next(), 0}).outOfMovesShare;
    return {share, Miss(share, recipe.minShare, recipe.maxShare)};
}

std::vector<std::string> PickColours(int count, int pool, Dice& dice)
{
    // Clamped before count, which depends on it: a pool must exist in the palette, and no more
    // colours can be picked than it holds.
    pool = std::clamp(pool, 1, static_cast<int>(kPalette.size()));
    count = std::clamp(count, 1, pool);
    std::vector<int> older(pool - 1);
    for (int i = 0; i < pool - 1; ++i) {
        older[i] = i;
    }
    dice.Shuffle(older);
    // The newest colour of the pool is always in, so each new colour shows up when it arrives.
    std::vector<int> picked{pool - 1};
    // With pool 5 and count 3, colour 4 is joined by the first two of the shuffled 0 to 3.
    picked.insert(picked.end(), older.begin(), older.begin() + (count - 1));
    std::sort(picked.begin(), picked.end());
    std::vector<std::string> colours;
    for (int i : picked) {
        colours.push_back(kPalette[i].html);
    }
    return colours;
}

// Builds one candidate in a fixed order: the ad hole, the hole colours, the screws, then the
// pieces. Scramble works on the hole colours, and the pieces go on misplaced screws, so neither
// can come earlier.
MapLayer MakeLayer(const LayerRecipe& recipe, const std::vector<std::pair<int, int>>& places,
                   const std::vector<std::string>& colours, Dice& dice)
{
    MapLayer layer;
    int ad = recipe.adHole ? dice.Below(static_cast<int>(places.size())) : -1;
    std::vector<int> ordinary;
    for (std::size_t i = 0; i < places.size(); ++i) {
        MapItem cell;
        cell.x = places[i].first;
        cell.y = places[i].second;
        cell.t = static_cast<int>(i) == ad ? 1 : 0;
        if (cell.t == 0) {
            ordinary.push_back(static_cast<int>(layer.mapItems.size()));
        }
        layer.mapItems.push_back(cell);
    }
    // Holes: the colours as evenly as the cell count allows, spread at random.
    std::vector<std::string> holes;
    for (std::size_t i = 0; i < ordinary.size(); ++i) {
        // Dealing in turn keeps the counts within one of each other: 8 cells and 3 colours give 3,
        // 3 and 2, the extra ones going to the colours earliest in the palette.
        holes.push_back(colours[i % colours.size()]);
    }
    dice.Shuffle(holes);
    for (std::size_t i = 0; i < ordinary.size(); ++i) {
        layer.mapItems[ordinary[i]].hole = holes[i];
    }
    Scramble(layer.mapItems, recipe.free, recipe.solved, dice);
    if (const Pieces pieces{recipe.frozen, recipe.ice, recipe.covered, recipe.padlocked}; pieces.Any()) {
        PlacePieces(layer.mapItems, pieces, dice);
    }
    // Lists the picked colours in palette order, including one that got no hole because there were
    // fewer cells than colours.
    for (const PaletteColor& colour : kPalette) {
        if (std::find(colours.begin(), colours.end(), colour.html) != colours.end()) {
            layer.colors.push_back(colour.html);
        }
    }
    return layer;
}

} // namespace

std::vector<std::pair<int, int>> ShapeCells(const std::string& shape, int width, int height)
{
    // MakeLayer keeps this order and picks the ad hole by index, so a different order would give
    // different layers for the same seed.
    std::vector<std::pair<int, int>> cells;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (InShape(shape, x, y, width, height)) {
                cells.emplace_back(x, y);
            }
        }
    }
    return cells;
}

MapClass GenerateNormal(const NormalRecipe& recipe)
{
    MapClass level;
    level.version = "levelgen 1";
    int widest = 0, tallest = 0;
    for (const LayerRecipe& layer : recipe.layers) {
        widest = std::max(widest, layer.width);
        tallest = std::max(tallest, layer.height);
    }
    level.xCount = widest;
    level.yCount = tallest;

    for (std::size_t li = 0; li < recipe.layers.size(); ++li) {
        const LayerRecipe& layerRecipe = recipe.layers[li];
        // A layer with an unknown player is left out of the level altogether, so later layers move
        // up one place.
        if (!BotStyleNamed(layerRecipe.player)) {
            Log::Error(Format("levelgen: level {0} layer {1}: no player is named '{2}'", recipe.level, li,
                              layerRecipe.player));
            continue;
        }
        // Smaller layers sit centred over the bigger ones.
        auto places = ShapeCells(layerRecipe.shape, layerRecipe.width, layerRecipe.height);
        for (auto& [x, y] : places) {
            // An odd difference rounds down: a layer 4 wide in a level 7 wide shifts by 1, with
            // one column free on the left and two on the right.
            x += (widest - layerRecipe.width) / 2;
            y += (tallest - layerRecipe.height) / 2;
        }
        MapLayer best;
        // Starts at the largest double so that the first usable candidate is taken, however far
        // off it is.
        double bestMiss = std::numeric_limits<double>::max();
        double bestMeasure = 0.0;
        const int attempts = !layerRecipe.player.empty() ? kPlayerAttempts
                             : ByBot(layerRecipe)        ? kBotAttempts
                                                         : kAttempts;
        for (int attempt = 0; attempt < attempts && bestMiss > 0.0; ++attempt) {
            // A fresh Dice for each attempt makes a candidate independent of how many draws the
            // earlier ones used.
            Dice dice(Dice::Mix(Dice::Mix(static_cast<std::uint64_t>(recipe.seed), li), attempt));
            const auto colours = PickColours(layerRecipe.colours, recipe.pool, dice);
            MapLayer layer = MakeLayer(layerRecipe, places, colours, dice);
            Solver solver(layer.mapItems);
            // A candidate that cannot be cleared, or that has nothing to move, still uses up an
            // attempt.
            if (!solver.Clearable() || solver.MisplacedCount() == 0) {
                continue;
            }
            const auto [measure, miss] = Measure(layer, layerRecipe, dice);
            // Strictly less, so of two equally close candidates the earlier one stays.
            if (miss < bestMiss) {
                bestMiss = miss;
                bestMeasure = measure;
                best = std::move(layer);
            }
        }
        if (best.mapItems.empty()) {
            Log::Error(Format("levelgen: level {0} layer {1}: no clearable layer found", recipe.level, li));
        } else if (bestMiss >= 1.0 && !layerRecipe.player.empty()) {
            // Reached with a miss of 1 or more, which the lost-play penalty in Measure alone is
            // enough to cause. It is tested before the range warnings, since such a miss would
            // match them too.
            Log::Warning(
                Format("levelgen: level {0} layer {1}: the ad hole cannot always get a player out", recipe.level, li));
        } else if (bestMiss > 0.0 && ByBot(layerRecipe)) {
            Log::Warning(Format("levelgen: level {0} layer {1}: bot stuck rate {2:0.00} is outside {3:0.00}..{4:0.00}",
                                recipe.level, li, bestMeasure, layerRecipe.minStuck, layerRecipe.maxStuck));
        } else if (bestMiss > 0.0) {
            Log::Warning(Format("levelgen: level {0} layer {1}: out-of-moves share {2:0.00} is outside {3:0.00}..{4:0.00}",
                                recipe.level, li, bestMeasure, layerRecipe.minShare, layerRecipe.maxShare));
        }
        // When no candidate was usable, an empty layer is added after the error, which keeps the
        // later layers in their places.
        level.layers.push_back(std::move(best));
    }
    return level;
}

} // namespace tw::levels
