/*
 * Checks a level and collects its faults in a list, so one run can report many of them. Text is
 * parsed first, then the level as a whole is checked, then the cells of each layer that is played,
 * and last each play unit, the set of cells that is solved together. A Checker carries the game
 * model and the growing list through these stages. Within a unit the simple tests come before the
 * solver, and a test that makes the later ones pointless ends the unit early.
 */
#include "src/levelcheck/LevelCheck.h"

#include "engine/core/Format.h"
#include "engine/gfx/Color.h"
#include "src/board/BoardRules.h"
#include "src/levelcheck/Palette.h"
#include "src/levelcheck/Solver.h"

#include <algorithm>
#include <map>
#include <set>

namespace tw::levels {
namespace {

// Texts the board swaps for other colours when it builds a piece; a level using them would
// look different on the board and in the picture.
constexpr std::pair<std::string_view, std::string_view> kRewritten[] = {
    {"#000000", "#303030"}, {"#18005D", "#0A46D2"}, {"#D3D3D3", "#B3B3B3"}};

// One Checker serves one level; faults stay in the order they were found.
struct Checker {
    Config::GameModel kind;
    std::vector<Fault> faults;

    // A layer or group of -1 and a null cell mean that the fault belongs to none in particular.
    // The coordinates are copied, so a fault stays usable after the level is gone.
    void Add(int layer, int group, const MapItem* cell, std::string message)
    {
        Fault fault{layer, group, std::nullopt, std::move(message)};
        if (cell) {
            fault.cell = std::pair{cell->x, cell->y};
        }
        faults.push_back(std::move(fault));
    }

    // `what` names the colour's role in the message. An unreadable text is reported once and not
    // compared with the rewritten colours.
    void CheckColourText(int layer, const MapItem& cell, const std::string& text, const char* what)
    {
        if (!ParseHtmlColor(text)) {
            Add(layer, -1, &cell, Format("{0} colour \"{1}\" is not a colour the game reads (#RRGGBB)", what, text));
            return;
        }
        for (auto [from, to] : kRewritten) {
            if (text == from) {
                Add(layer, -1, &cell, Format("{0} colour {1} is redrawn as {2} by the board; use another colour", what,
                                             text, to));
            }
        }
    }

    // `layer` must be a valid index into the level's layers.
    void CheckLayerCells(const MapClass& level, int layer)
    {
        const MapLayer& cells = level.layers[layer];
        if (cells.mapItems.empty()) {
            Add(layer, -1, nullptr, "the layer has no cells");
            return;
        }
        std::set<std::pair<int, int>> places;
        std::vector<std::string> colours;
        for (const MapItem& cell : cells.mapItems) {
            // Inserting fails when the place is already taken, so every cell after the first at
            // one place is reported, and is still put through the other tests.
            if (!places.insert({cell.x, cell.y}).second) {
                Add(layer, -1, &cell, Format("two cells at ({0},{1})", cell.x, cell.y));
            }
            // Coordinates count from 0, so a grid 5 wide takes x from 0 to 4.
            if (cell.x < 0 || cell.y < 0 || cell.x >= level.xCount || cell.y >= level.yCount) {
                Add(layer, -1, &cell, Format("cell lies outside the {0} x {1} grid", level.xCount, level.yCount));
            }
            if (const std::string misfit = BoardRules::MechanicMisfit(cell); !misfit.empty()) {
                Add(layer, -1, &cell, misfit);
            }
            // Comes before the cell type is looked at, so a padlock's colour is checked on ad
            // holes too.
            if (BoardRules::IsPadlocked(cell)) {
                CheckColourText(layer, cell, cell.lock, "padlock");
            }
            if (cell.t == 1) {
                if (!cell.hole.empty() || !cell.key.empty()) {
                    Add(layer, -1, &cell, "ad hole carries colours, but the board blanks them");
                }
                // Ad holes stop here, which keeps their colours out of the comparison at the end.
                continue;
            }
            if (cell.t != 0) {
                Add(layer, -1, &cell, Format("cell type {0} is neither 0 (hole) nor 1 (ad hole)", cell.t));
                continue;
            }
            if (cell.hole.empty()) {
                Add(layer, -1, &cell, "ordinary hole without a colour");
            } else {
                CheckColourText(layer, cell, cell.hole, "hole");
            }
            // The screw is optional: an empty `key` is a hole with nothing in it, while the hole's
            // own colour is required.
            if (!cell.key.empty()) {
                CheckColourText(layer, cell, cell.key, "screw");
            }
            for (const std::string* text : {&cell.hole, &cell.key}) {
                // Each colour is kept once, in order of appearance, so that a pair isn't compared
                // again for every cell that uses it. Padlock colours don't enter the list.
                if (!text->empty() && std::find(colours.begin(), colours.end(), *text) == colours.end()) {
                    colours.push_back(*text);
                }
            }
        }
        for (const TooAlike& pair : FindTooAlike(colours)) {
            Add(layer, -1, nullptr,
                Format("colours {0} and {1} are too alike for {2} (distance {3:0.0}, at least {4} needed)", pair.first,
                       pair.second, VisionName(pair.vision), pair.distance,
                       pair.vision == Vision::Normal ? kMinDistance : kMinCvdDistance));
        }
    }

    void CheckUnit(const PlayUnit& unit)
    {
        // Only puzzles report a group; with -1 FormatFault leaves it out of the line.
        const int group = kind == Config::GameModel::Puzzle ? unit.group : -1;
        // A free hole is an ordinary one without a screw; ad holes don't count, as a level has to
        // be playable without them.
        const auto isFree = [](const MapItem& c) { return c.t == 0 && c.key.empty(); };
        if (std::none_of(unit.cells.begin(), unit.cells.end(), isFree)) {
            Add(unit.layer, group, nullptr,
                "no free ordinary hole: the camera has no start and the player no first move");
            return; // nothing else can be played either
        }
        const auto unreadable = [](const MapItem& c) {
            return c.t == 0 && ((!c.hole.empty() && !ParseHtmlColor(c.hole)) || (!c.key.empty() && !ParseHtmlColor(c.key)));
        };
        if (std::any_of(unit.cells.begin(), unit.cells.end(), unreadable)) {
            return; // already reported; counting screws of a colour nobody can read says nothing more
        }
        // A screw is misplaced when its colour differs from that of the hole it sits in.
        const auto isMisplaced = [](const MapItem& c) { return c.t == 0 && !c.key.empty() && c.key != c.hole; };
        const auto firstMisplaced = std::find_if(unit.cells.begin(), unit.cells.end(), isMisplaced);
        if (firstMisplaced == unit.cells.end()) {
            Add(unit.layer, group, nullptr, "nothing to play: no screw is misplaced, so the board never sees it clear");
            return;
        }

        // Each colour needs a hole, free or to be freed, for every screw of it still to place.
        std::map<std::string, int> screws, holes;
        std::map<std::string, const MapItem*> firstScrew;
        for (const MapItem& cell : unit.cells) {
            // A screw already in its own colour takes up that hole, so neither is counted; empty
            // colours on both sides are skipped the same way.
            if (cell.t != 0 || cell.key == cell.hole) {
                continue;
            }
            // Every other ordinary hole counts, even one now filled by a wrong screw. A blue screw
            // in a red hole plus an empty blue hole gives one red hole, one blue hole and one blue
            // screw, which is enough.
            ++holes[cell.hole];
            if (!cell.key.empty()) {
                ++screws[cell.key];
                // emplace keeps the first entry, so a shortage is pinned to the first misplaced
                // screw of that colour.
                firstScrew.emplace(cell.key, &cell);
            }
        }
        bool counted = true;
        for (const auto& [colour, n] : screws) {
            // A colour without any hole reads as 0 here. More holes than screws is fine.
            if (n > holes[colour]) {
                counted = false;
                Add(unit.layer, group, firstScrew[colour],
                    Format("colour {0}: {1} screws to place but only {2} holes can take them", colour, n,
                           holes[colour]));
            }
        }
        // Waits until the loop is through, so that all short colours are reported; with a shortage
        // the search below could tell nothing new.
        if (!counted) {
            return;
        }
        // A padlock opens when the last screw of its colour comes home; with no screw of it the
        // board would open it at the start, so the file says something it never shows.
        for (const MapItem& cell : unit.cells) {
            // Any screw of the padlock's colour will do, at home or misplaced. A missing one
            // doesn't end the checks, and the solver still runs.
            const auto ofLock = [&](const MapItem& c) { return c.key == cell.lock; };
            if (BoardRules::IsPadlocked(cell) && std::none_of(unit.cells.begin(), unit.cells.end(), ofLock)) {
                Add(unit.layer, group, &cell, Format("padlock colour {0} has no screws here to open it", cell.lock));
            }
        }
        const Blocker blocker = Solver(unit.cells).WhyNot();
        // The search ran out of states, so this reports an open question, not a level proven
        // impossible.
        if (blocker.kind == Blocker::Kind::Undecided) {
            Add(unit.layer, group, nullptr,
                Format("the ice, covers and padlocks make too many move orders to try ({0} states): whether it can be "
                       "cleared is unknown; hold fewer screws",
                       Solver::kSearchStates));
        } else if (blocker.kind == Blocker::Kind::Held) {
            Add(unit.layer, group, nullptr,
                "cannot be cleared without the ad hole: the ice, covers and padlocks leave no order of moves that "
                "clears it");
        } else if (blocker.kind != Blocker::Kind::None) {
            // The blocker names its cell by index into this unit's cells; a negative index means
            // no single cell is to blame.
            const MapItem* cell = blocker.cell >= 0 ? &unit.cells[blocker.cell] : nullptr;
            Add(unit.layer, group, cell,
                Format("cannot be cleared without the ad hole: no free hole ever opens for the {0} screw here or the "
                       "screws it waits on",
                       blocker.colour));
        }
    }
};

} // namespace

// An empty result means that no fault was found.
std::vector<Fault> CheckLevel(const MapClass& level, Config::GameModel kind)
{
    Checker checker{kind, {}};
    if (level.layers.empty()) {
        checker.Add(-1, -1, nullptr, "the level has no layer");
        return checker.faults;
    }
    // What the game refuses to open is refused here too, before anything else is looked at.
    if (std::string unfit; !LevelFitsBoard(level, &unfit)) {
        checker.Add(-1, -1, nullptr, "the game cannot open it: " + unfit);
        return checker.faults;
    }
    // Doesn't end the check: the cells are still examined, and each will also be reported as
    // outside such a grid.
    if (level.xCount <= 0 || level.yCount <= 0) {
        checker.Add(-1, -1, nullptr, Format("grid size {0} x {1} is not positive", level.xCount, level.yCount));
    }
    // Reported once, against layer 1, however many extra layers there are; their cells are not
    // checked.
    if (kind == Config::GameModel::Puzzle && level.layers.size() > 1) {
        checker.Add(1, -1, nullptr, "a puzzle plays layer 0 only; this layer would never be seen");
    }
    const std::size_t checkedLayers = kind == Config::GameModel::Puzzle ? 1 : level.layers.size();
    // Lives outside the loop so that all layers are held to one group, the one of the first cell
    // met. Groups 2, 2 and 3 give a single fault, on the third cell.
    std::optional<int> levelGroup;
    for (std::size_t i = 0; i < checkedLayers; ++i) {
        checker.CheckLayerCells(level, static_cast<int>(i));
        if (kind != Config::GameModel::Normal) {
            continue;
        }
        for (const MapItem& cell : level.layers[i].mapItems) {
            if (!levelGroup) {
                levelGroup = cell.g;
            } else if (cell.g != *levelGroup) {
                checker.Add(static_cast<int>(i), -1, &cell,
                            Format("group {0} differs from the level's group {1}; a normal level has one group",
                                   cell.g, *levelGroup));
            }
        }
    }
    for (const PlayUnit& unit : PlayUnits(level, kind)) {
        // An empty unit has nothing to solve, and CheckLayerCells reports an empty layer by
        // itself.
        if (!unit.cells.empty()) {
            checker.CheckUnit(unit);
        }
    }
    return checker.faults;
}

std::vector<Fault> CheckLevelText(std::string_view text, Config::GameModel kind)
{
    std::string error;
    auto level = ReadMapClass(text, &error);
    if (!level) {
        // Text that can't be read gives exactly this one fault, with the reader's own reason, as
        // there is no level to look into.
        return {Fault{-1, -1, std::nullopt, "not a level file: " + error}};
    }
    return CheckLevel(*level, kind);
}

// Group and cell are written only along with a layer. Layer 0 and cell (3,4) in a.json give
// "a.json: layer 0, cell (3,4): message"; a fault of the whole level gives "a.json: message".
std::string FormatFault(std::string_view file, const Fault& fault)
{
    std::string line(file);
    line += ":";
    if (fault.layer >= 0) {
        line += Format(" layer {0}", fault.layer);
        if (fault.group >= 0) {
            line += Format(", group {0}", fault.group);
        }
        if (fault.cell) {
            line += Format(", cell ({0},{1})", fault.cell->first, fault.cell->second);
        }
        line += ":";
    }
    return line + " " + fault.message;
}

} // namespace tw::levels
