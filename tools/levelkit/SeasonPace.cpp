/*
 * Judges whether a run of levels gets harder and brings in its pieces on schedule. MeasurePace has
 * three styles of bot play one level and notes its first layer and its pieces. PaceFaults hands
 * the collected records to four checks, which add their messages to one shared list and leave the
 * records as they are, so the messages come grouped by check and not by level. Peaks finds a level
 * by its place in the vector, so the records must be levels 1, 2, 3 and on without gaps.
 */
#include "tools/levelkit/SeasonPace.h"

#include "engine/core/Format.h"
#include "src/board/BoardRules.h"
#include "src/levelcheck/PlayUnit.h"

#include <algorithm>
#include <map>

namespace tw::levels {
namespace {

constexpr int kTaught = 14;            // levels that teach the base rule, kept as they are
constexpr int kFrozenFrom = 15;        // the first frozen screw
constexpr int kCoveredFrom = 35;       // the first covered screw
constexpr int kPadlockFrom = 55;       // the first padlock
constexpr int kPairsFrom = 75;         // two kinds of piece in one level
constexpr int kAllThreeFrom = 120;     // all three
constexpr double kBreather = 0.20;     // the careful player's stuck rate a breather stays under
constexpr double kBreatherDrop = 0.15; // how far under its peak a breather lies, for every player
constexpr double kMaxMoves = 90.0;     // moves per play, any player
constexpr int kOpeningGap = 20;        // levels before an opening may come back
constexpr int kLastHardestOf = 4;      // the last layer is the hardest in all but one level of this many

std::string Percent(double rate) { return Format("{0:0}%", rate * 100); }

struct Player {
    const char* name;
    double (*stuck)(const LevelPace&);
};

const Player kPlayers[] = {
    {"careful", [](const LevelPace& p) { return p.careful.stuckRate; }},
    {"careless", [](const LevelPace& p) { return p.careless.stuckRate; }},
    {"in-between", [](const LevelPace& p) { return p.inBetween.stuckRate; }},
};

// The first level with a piece must be exactly the planned one, so coming early is as much a fault
// as coming late.
void Pieces(const std::vector<LevelPace>& levels, std::vector<std::string>& faults)
{
    struct Piece {
        const char* name;
        int from;
        bool LevelPace::*has;
    };
    for (const Piece& piece : {Piece{"frozen screw", kFrozenFrom, &LevelPace::frozen},
                               Piece{"covered screw", kCoveredFrom, &LevelPace::covered},
                               Piece{"padlock", kPadlockFrom, &LevelPace::padlocked}}) {
        const auto first = std::find_if(levels.begin(), levels.end(), [&](const LevelPace& p) { return p.*piece.has; });
        // A season that ends before the planned level is not judged on that piece: one of 40
        // levels needs no padlock, which is due at 55.
        if (static_cast<int>(levels.size()) < piece.from) {
            continue;
        }
        if (first == levels.end()) {
            faults.push_back(Format("no level has a {0}", piece.name));
        } else if (first->level != piece.from) {
            faults.push_back(
                Format("level {0}: the first {1} comes here, not at level {2}", first->level, piece.name, piece.from));
        }
    }
    for (const LevelPace& p : levels) {
        // The tests ask for exactly two or exactly three kinds, so a level 60 with all three gets
        // one message and not both.
        const int kinds = int{p.frozen} + int{p.covered} + int{p.padlocked};
        if (kinds == 2 && p.level < kPairsFrom) {
            faults.push_back(Format("level {0}: two kinds of piece before level {1}", p.level, kPairsFrom));
        }
        if (kinds == 3 && p.level < kAllThreeFrom) {
            faults.push_back(Format("level {0}: all three kinds of piece before level {1}", p.level, kAllThreeFrom));
        }
    }
}

void Peaks(const std::vector<LevelPace>& levels, std::vector<std::string>& faults)
{
    const int count = static_cast<int>(levels.size());
    auto at = [&](int n) -> const LevelPace& { return levels[static_cast<std::size_t>(n - 1)]; };
    // The start rounds kTaught + 1 up to a multiple of five: 15 stays 15, while 16 would give 16 +
    // (5 - 1) % 5 = 20. The outer % 5 keeps a number that is already a multiple from moving on by
    // five.
    for (int peak = kTaught + 1 + (5 - (kTaught + 1) % 5) % 5; peak <= count; peak += 5) {
        for (const Player& player : kPlayers) {
            const double top = player.stuck(at(peak));
            // A tenth level must beat the nine before it, so 20 is held against 11 to 19, with the
            // peak at 15 among them, while 25 is held against 21 to 24 only. A tie counts as a
            // fault.
            const int from = peak % 10 == 0 ? peak - 9 : peak - 4;
            for (int n = from; n < peak; ++n) {
                if (player.stuck(at(n)) >= top) {
                    faults.push_back(
                        Format("level {0}: the {1} player is stuck {2} here, not under the {3} of the {4} {5}", n,
                               player.name, Percent(player.stuck(at(n))), Percent(top),
                               peak % 10 == 0 ? "tenth level" : "peak", peak));
                }
            }
            // After a peak of 40% the next level may reach about 25%. A peak under 15% cannot
            // pass, as no rate lies below zero. When the season ends on a peak there is no next
            // level to test.
            if (peak < count && player.stuck(at(peak + 1)) > top - kBreatherDrop) {
                faults.push_back(
                    Format("level {0}: no breather after the peak {1} for the {2} player ({3}, the peak {4})", peak + 1,
                           peak, player.name, Percent(player.stuck(at(peak + 1))), Percent(top)));
            }
        }
        // This limit comes on top of the drop: after a careful peak of 50%, a breather of 30%
        // meets the drop but is still too high here.
        if (peak < count && at(peak + 1).careful.stuckRate >= kBreather) {
            faults.push_back(Format("level {0}: a breather with the careful player stuck {1}, not under {2}", peak + 1,
                                    Percent(at(peak + 1).careful.stuckRate), Percent(kBreather)));
        }
    }
}

void Plays(const std::vector<LevelPace>& levels, std::vector<std::string>& faults)
{
    int judged = 0, lastHardest = 0;
    for (const LevelPace& p : levels) {
        for (const auto& [name, measure] : {std::pair{"careful", &p.careful}, std::pair{"careless", &p.careless},
                                            std::pair{"in-between", &p.inBetween}}) {
            if (measure->moves > kMaxMoves) {
                faults.push_back(Format("level {0}: {1:0.0} moves a play for the {2} player, over {3:0}", p.level,
                                        measure->moves, name, kMaxMoves));
            }
            if (measure->lostRate > 0.0) {
                faults.push_back(Format("level {0}: the ad hole leaves the {1} player lost in {2} of plays", p.level,
                                        name, Percent(measure->lostRate)));
            }
        }
        const auto& layers = p.careful.unitStuck;
        // A single layer would be its own hardest and raise the share for nothing, so only levels
        // with two or more are judged. A last layer that ties with an earlier one counts as the
        // hardest.
        if (p.level > kTaught && layers.size() > 1) {
            ++judged;
            lastHardest += *std::max_element(layers.begin(), layers.end()) <= layers.back() ? 1 : 0;
        }
    }
    // Multiplying out keeps this in whole numbers: of 10 judged levels, 7 is a fault because 28 is
    // under 30, and 8 passes with 32.
    if (judged > 0 && lastHardest * kLastHardestOf < judged * (kLastHardestOf - 1)) {
        faults.push_back(
            Format("the last layer is the hardest for the careful player in {0} of {1} levels, under {2} in {3}",
                   lastHardest, judged, kLastHardestOf - 1, kLastHardestOf));
    }
}

void Layouts(const std::vector<LevelPace>& levels, std::vector<std::string>& faults)
{
    std::map<std::vector<std::string>, int> runs;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LevelPace& p = levels[i];
        if (p.level > kTaught) {
            // Looks back from the nearest level and stops at the first match: level 40 may not
            // open like level 20, but level 41 may. The test against i keeps the index from
            // running below the first level.
            for (std::size_t back = 1; back <= kOpeningGap && back <= i; ++back) {
                if (levels[i - back].opening == p.opening) {
                    faults.push_back(
                        Format("level {0}: opens with the cells of level {1}", p.level, levels[i - back].level));
                    break;
                }
            }
        }
        if (p.shapes.empty()) {
            continue;
        }
        // emplace keeps the level that had the run first, so a third use names that one too.
        // Taught levels are entered without being reported, so a later level that repeats one is
        // still found.
        const auto [seen, fresh] = runs.emplace(p.shapes, p.level);
        if (!fresh && p.level > kTaught) {
            std::string run;
            for (const std::string& shape : p.shapes) {
                run += (run.empty() ? "" : "/") + shape;
            }
            faults.push_back(Format("level {0}: the shapes {1} of level {2} again", p.level, run, seen->second));
        }
    }
}

} // namespace

LevelPace MeasurePace(int number, const MapClass& level, std::vector<std::string> shapes, int plays, std::uint64_t seed)
{
    LevelPace pace;
    pace.level = number;
    // The three measurements get the same plays and seed, so the bot's style is the only argument
    // that sets them apart.
    pace.careless = MeasureLevel(level, Config::GameModel::Normal, plays, seed, BotStyle::Careless());
    pace.careful = MeasureLevel(level, Config::GameModel::Normal, plays, seed, BotStyle::Careful());
    pace.inBetween = MeasureLevel(level, Config::GameModel::Normal, plays, seed);
    pace.shapes = std::move(shapes);
    if (!level.layers.empty()) {
        // Only the places are kept, not the colours, and the set sorts them, so two layers that
        // list the same cells in a different order still match.
        for (const MapItem& cell : level.layers.front().mapItems) {
            pace.opening.emplace(cell.x, cell.y);
        }
    }
    for (const MapLayer& layer : level.layers) {
        for (const MapItem& cell : layer.mapItems) {
            pace.frozen = pace.frozen || BoardRules::IsFrozen(cell);
            pace.covered = pace.covered || BoardRules::IsCovered(cell);
            pace.padlocked = pace.padlocked || BoardRules::IsPadlocked(cell);
        }
    }
    return pace;
}

std::vector<std::string> PaceFaults(const std::vector<LevelPace>& levels)
{
    std::vector<std::string> faults;
    Pieces(levels, faults);
    Peaks(levels, faults);
    Plays(levels, faults);
    Layouts(levels, faults);
    return faults;
}

} // namespace tw::levels
