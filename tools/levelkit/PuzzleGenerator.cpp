/*
 * Turns a text picture into a puzzle level whose holes show the picture and whose screws are
 * scrambled. ParsePicture reads and checks the text, and GeneratePuzzle relies on those checks
 * when it indexes rows, keys and group marks. The cells are then split into groups, either by the
 * picture's own marks or by cutting it into bands. For each group many seeded scrambles are tried,
 * and the clearable one whose share of out-of-moves playouts lies nearest the recipe's range is
 * kept. Each group also claims an empty spot for its ad hole, and all of them end up in a single
 * layer.
 */
#include "tools/levelkit/PuzzleGenerator.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "src/levelcheck/Palette.h"
#include "src/levelcheck/Solver.h"
#include "tools/levelkit/LevelFile.h"
#include "tools/levelkit/Scramble.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <sstream>

namespace tw::levels {
namespace {

// The most scrambles tried per group; the search stops sooner once one falls inside the wanted
// range.
constexpr int kAttempts = 300;
constexpr int kPlayouts = 300;

// A cell of the picture in board coordinates, where y grows upwards, with its colour as the html
// value from the palette.
struct Place {
    int x, y;
    std::string colour;
};

// Orders in which the picture is cut into bands, tried in turn until every band is a puzzle.
const std::vector<std::function<long(const Place&)>>& BandOrders()
{
    // The factor 100 lets the second part decide only between equals of the first, as long as it
    // stays below 100: by rows, x 7, y 2 gives 207 and x 0, y 3 gives 300.
    static const std::vector<std::function<long(const Place&)>> orders{
        [](const Place& p) { return p.y * 100L + p.x; },            // rows, bottom up
        [](const Place& p) { return p.x * 100L + p.y; },            // columns, left to right
        [](const Place& p) { return (p.x + p.y) * 100L + p.x; },    // diagonal from bottom left
        [](const Place& p) { return (p.y - p.x + 99) * 100L + p.x; }, // diagonal from bottom right
    };
    return orders;
}

// A band plays well when it has `colours` colours or more, with enough screws besides the
// commonest one to move.
bool Playable(const std::vector<Place>& band, std::size_t colours)
{
    std::map<std::string, int> counts;
    for (const Place& p : band) {
        ++counts[p.colour];
    }
    int biggest = 0;
    for (const auto& [colour, n] : counts) {
        biggest = std::max(biggest, n);
    }
    // A band of 30 with 20 of one colour has 10 others and needs 5, so it passes; a band of 12
    // with 10 of one colour has 2 and needs 3, so it fails. An empty band already fails on its
    // number of colours.
    const int others = static_cast<int>(band.size()) - biggest;
    return counts.size() >= colours && others >= std::max(3, static_cast<int>(band.size()) / 6);
}

// Returns the bands of the first order that makes each of them playable, or nothing when no order
// does. `groups` must be at least 1.
std::vector<std::vector<Place>> CutBands(const std::vector<Place>& places, int groups)
{
    for (const auto& order : BandOrders()) {
        std::vector<Place> sorted = places;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&](const Place& a, const Place& b) { return order(a) < order(b); });
        std::vector<std::vector<Place>> bands(groups);
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            // Spreads the places so that band sizes differ by one at most: 10 places in 3 groups
            // go 0 to 3, 4 to 6 and 7 to 9. With more groups than places some bands stay empty,
            // and Playable turns the cut down.
            bands[i * groups / sorted.size()].push_back(sorted[i]);
        }
        if (std::all_of(bands.begin(), bands.end(), [](const auto& band) { return Playable(band, 2); })) {
            return bands;
        }
    }
    return {};
}

// The picture's own groups in the order of their digits; nothing when one of them cannot be
// played. A part of a picture is given three colours at least, so that its moves are choices.
std::vector<std::vector<Place>> MarkedGroups(const Picture& picture, const std::vector<Place>& places)
{
    std::map<char, std::vector<Place>> byMark;
    for (const Place& p : places) {
        // Text rows run from the top and y from the bottom, so the row is turned back here.
        // CheckGroups has made sure that a cell never carries the mark '.'.
        byMark[picture.groups[picture.height - 1 - p.y][p.x]].push_back(p);
    }
    std::vector<std::vector<Place>> groups;
    for (auto& [mark, group] : byMark) {
        if (!Playable(group, 3)) {
            return {};
        }
        // The map is sorted by mark, so groups are numbered by position and not by digit: marks 2
        // and 5 become groups 0 and 1.
        groups.push_back(std::move(group));
    }
    return groups;
}

// Expects height and width to be set and each group row to be as wide as the picture, which
// ParsePicture sees to before calling; only the number of rows is still open. Returns the reason
// for a refusal, or nullopt when cells and marks match one to one.
std::optional<std::string> CheckGroups(const Picture& picture)
{
    if (picture.groups.size() != picture.rows.size()) {
        return Format("{0} group rows for {1} picture rows", picture.groups.size(), picture.rows.size());
    }
    for (int row = 0; row < picture.height; ++row) {
        for (int x = 0; x < picture.width; ++x) {
            const bool cell = picture.rows[row][x] != '.';
            const char mark = picture.groups[row][x];
            if (cell != (mark != '.')) {
                return Format(cell ? "row {0}, column {1}: a cell without a group" : "row {0}, column {1}: a group mark on no cell",
                              row + 1, x + 1);
            }
        }
    }
    return std::nullopt;
}

} // namespace

// Reads colour lines, then the grid, then an optional part headed "groups". A colour has to come
// before the first row that uses it, because rows are checked as they are read. On failure it
// returns nullopt and writes the reason to `error`, which may be null.
std::optional<Picture> ParsePicture(std::string_view text, std::string* error)
{
    Picture picture;
    std::istringstream in{std::string(text)};
    std::string line;
    auto fail = [&](std::string why) -> std::optional<Picture> {
        if (error) {
            *error = std::move(why);
        }
        return std::nullopt;
    };
    bool inGroups = false;
    while (std::getline(in, line)) {
        // getline leaves the carriage return of a Windows line ending, which would count towards
        // the row's width.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // Skipped in the grid and the groups too, so '#' cannot serve as a colour key.
        if (line.empty() || line[0] == '#') {
            continue;
        }
        // The heading counts only after a row, so rows[0] exists for the width check below.
        // Nothing leaves this part again: the lines that follow are group rows to the end.
        if (line == "groups" && !picture.rows.empty()) {
            inGroups = true;
            continue;
        }
        if (inGroups) {
            if (line.size() != picture.rows[0].size()) {
                return fail(Format("group row {0} is {1} wide, not {2}", picture.groups.size() + 1, line.size(),
                                   picture.rows[0].size()));
            }
            for (char c : line) {
                if (c != '.' && (c < '0' || c > '9')) {
                    return fail(std::string("group mark '") + c + "' is not a digit");
                }
            }
            picture.groups.push_back(line);
            continue;
        }
        // The first character is the key and the text from the third on is the palette name. keys
        // and colours grow together and share an index; for a key given twice the first colour
        // wins, as lookups stop at the first match.
        if (line.size() > 2 && line[1] == ' ') {
            auto colour = FindPaletteColor(line.substr(2));
            if (!colour) {
                return fail("unknown palette colour \"" + line.substr(2) + "\"");
            }
            picture.keys.push_back(line[0]);
            picture.colours.emplace_back(colour->html);
            continue;
        }
        if (!picture.rows.empty() && line.size() != picture.rows[0].size()) {
            return fail(Format("row {0} is {1} wide, not {2}", picture.rows.size(), line.size(),
                               picture.rows[0].size()));
        }
        for (char c : line) {
            if (c != '.' && picture.keys.find(c) == std::string::npos) {
                return fail(std::string("no colour for '") + c + "'");
            }
        }
        picture.rows.push_back(line);
    }
    if (picture.rows.empty()) {
        return fail("no grid");
    }
    // Looks at the colours declared, whether or not a cell uses them.
    for (const PictureColor& colour : kPictureColours) {
        const auto named = [&](const char* name) {
            return std::find(picture.colours.begin(), picture.colours.end(), FindPaletteColor(name)->html) !=
                   picture.colours.end();
        };
        if (named(colour.name) && named(colour.insteadOf)) {
            return fail(Format("\"{0}\" and \"{1}\" are too alike to share a picture", colour.name, colour.insteadOf));
        }
    }
    // Set before CheckGroups, which loops over both.
    picture.height = static_cast<int>(picture.rows.size());
    picture.width = static_cast<int>(picture.rows[0].size());
    if (inGroups) {
        if (auto why = CheckGroups(picture)) {
            return fail(*why);
        }
    }
    return picture;
}

// Builds the level from a picture that ParsePicture accepted. When the cells cannot be split into
// playable groups it logs an error and returns a level that has its size but no layers, so the
// caller has to check for that.
MapClass GeneratePuzzle(const Picture& picture, const PuzzleRecipe& recipe)
{
    MapClass level;
    level.version = "levelgen 1";
    level.xCount = picture.width;
    level.yCount = picture.height;
    MapLayer layer;

    std::vector<Place> places;
    std::vector<std::pair<int, int>> empty;
    for (int row = 0; row < picture.height; ++row) {
        // With a height of 5, row 0 lands on y 4 and row 4 on y 0.
        const int y = picture.height - 1 - row; // the picture's row 0 is its bottom
        for (int x = 0; x < picture.width; ++x) {
            const char c = picture.rows[row][x];
            if (c == '.') {
                empty.emplace_back(x, y);
            } else {
                places.push_back({x, y, picture.colours[picture.keys.find(c)]});
            }
        }
    }
    // Marks in the picture win over recipe.groups, which is then not used. The lower limit of 1
    // keeps CutBands from making no bands at all.
    const auto bands = picture.groups.empty() ? CutBands(places, std::max(1, recipe.groups))
                                              : MarkedGroups(picture, places);
    if (bands.empty() && picture.groups.empty()) {
        Log::Error(Format("levelgen: puzzle {0}: no cut into {1} groups gives each two colours", recipe.puzzle,
                          recipe.groups));
        return level;
    }
    if (bands.empty()) {
        Log::Error(Format("levelgen: puzzle {0}: a marked group has fewer than three colours, or too few screws "
                          "besides its commonest one",
                          recipe.puzzle));
        return level;
    }

    std::set<std::pair<int, int>> adTaken;
    for (std::size_t g = 0; g < bands.size(); ++g) {
        std::vector<Place> band = bands[g];
        // Puts the cells in the same order whichever way the band was cut, by y and then by x.
        std::sort(band.begin(), band.end(), [](const Place& a, const Place& b) {
            return a.y != b.y ? a.y < b.y : a.x < b.x;
        });
        std::vector<MapItem> base;
        double cx = 0, cy = 0;
        // front() is valid because Playable has turned empty bands down.
        int left = band.front().x, right = left, bottom = band.front().y, top = bottom;
        for (const Place& p : band) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            bottom = std::min(bottom, p.y);
            top = std::max(top, p.y);
            MapItem cell;
            cell.x = p.x;
            cell.y = p.y;
            cell.g = static_cast<int>(g);
            cell.hole = p.colour;
            base.push_back(cell);
            cx += p.x;
            cy += p.y;
        }
        cx /= static_cast<double>(band.size());
        cy /= static_cast<double>(band.size());

        // Two free holes at least: behind a single one every move is of its colour, no choice.
        const int free = std::clamp(static_cast<int>(band.size()) / 12, 2, 4);
        std::vector<MapItem> best;
        double bestMiss = std::numeric_limits<double>::max();
        for (int attempt = 0; attempt < kAttempts && bestMiss > 0.0; ++attempt) {
            // Each attempt has its own dice, made from the seed, group and attempt number, so the
            // result for a group does not depend on how many attempts the ones before it took.
            Dice dice(Dice::Mix(Dice::Mix(static_cast<std::uint64_t>(recipe.seed), g), attempt));
            std::vector<MapItem> cells = base;
            Scramble(cells, free, 0, dice);
            if (const Pieces pieces{recipe.frozen, recipe.ice, recipe.covered, recipe.padlocked}; pieces.Any()) {
                PlacePieces(cells, pieces, dice);
            }
            Solver solver(cells);
            // Checked with the pieces in place, since they are part of what has to be cleared, and
            // before the playouts, which a hopeless scramble would waste.
            if (!solver.Clearable()) {
                continue;
            }
            const double share = solver.Measure({kPlayouts, dice.Next(), 0}).outOfMovesShare;
            // The distance from the wanted range: for 0.2 to 0.4, a share of 0.15 misses by 0.05,
            // one of 0.47 by 0.07, and anything between by 0, which ends the search.
            const double miss = share < recipe.minShare   ? recipe.minShare - share
                                : share > recipe.maxShare ? share - recipe.maxShare
                                                          : 0.0;
            // Strictly smaller, so the earliest of equally good scrambles is kept.
            if (miss < bestMiss) {
                bestMiss = miss;
                best = std::move(cells);
            }
        }
        // The other groups are still built, and this one adds no cells but its ad hole.
        if (best.empty()) {
            Log::Error(Format("levelgen: puzzle {0} group {1}: no clearable scramble found", recipe.puzzle, g));
        }

        // The revive opens the group's ad hole. The board frames the whole group with it, so it
        // sits on the empty spot that widens the group's frame least, the nearest of those.
        std::optional<std::pair<int, int>> spot;
        std::pair<int, double> nearest{std::numeric_limits<int>::max(), 0.0};
        for (const auto& place : empty) {
            // Counts the columns and rows the frame would grow by: for a group on x 2 to 5 and y 0
            // to 3, the spot at 7, 4 costs 2 + 1 = 3, the one at 3, 4 costs 1, and one inside the
            // frame costs nothing.
            const int widening = std::max(0, left - place.first) + std::max(0, place.first - right) +
                                 std::max(0, bottom - place.second) + std::max(0, place.second - top);
            const double d = (place.first - cx) * (place.first - cx) + (place.second - cy) * (place.second - cy);
            // Pairs compare by widening first and by distance only when that is equal. The
            // distance stays squared, which does not change the order. Spots taken by earlier
            // groups are out, so the order of the groups matters.
            if (!adTaken.count(place) && std::pair{widening, d} < nearest) {
                nearest = {widening, d};
                spot = place;
            }
        }
        // With no empty spot left, the group goes without an ad hole.
        if (spot) {
            adTaken.insert(*spot);
            MapItem ad;
            ad.x = spot->first;
            ad.y = spot->second;
            ad.g = static_cast<int>(g);
            ad.t = 1;
            best.push_back(ad);
        }
        layer.mapItems.insert(layer.mapItems.end(), best.begin(), best.end());
    }
    // Lists only colours the cells use, in the order of the palette tables and not of the cells.
    // It has to happen before the layer is moved into the level.
    const auto used = ColoursOf(layer.mapItems);
    auto list = [&](const char* html) {
        if (std::find(used.begin(), used.end(), html) != used.end()) {
            layer.colors.emplace_back(html);
        }
    };
    for (const PaletteColor& colour : kPalette) {
        list(colour.html);
    }
    for (const PictureColor& colour : kPictureColours) {
        list(colour.html);
    }
    level.layers.push_back(std::move(layer));
    return level;
}

} // namespace tw::levels
