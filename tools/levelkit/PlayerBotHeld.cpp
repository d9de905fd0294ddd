// The player model on layers whose ice, covers or padlocks hold screws: it plays the cells
// themselves by the board's rule of a move, and decides on what a player can see.
#include "tools/levelkit/PlayerBot.h"

#include "src/board/BoardRules.h"

#include <algorithm>
#include <random>

namespace tw::levels {
namespace {

// No hole has this colour, so a screw the bot cannot see goes nowhere in its thinking.
const std::string kUnknown = "?";

bool AnyMisplaced(const std::vector<MapItem>& cells)
{
    return std::any_of(cells.begin(), cells.end(), BoardRules::IsMisplaced);
}

} // namespace

std::vector<MapItem> PlayerBot::Seen(const std::vector<MapItem>& cells)
{
    std::vector<MapItem> seen = cells;
    for (MapItem& cell : seen) {
        if (BoardRules::IsCovered(cell)) {
            cell.key = kUnknown;
        }
    }
    return seen;
}

std::vector<std::pair<int, int>> PlayerBot::Moves(const std::vector<MapItem>& seen)
{
    std::vector<std::pair<int, int>> moves;
    // Only an empty hole takes a screw, and a layer has few of them: look there alone.
    std::vector<std::size_t> empty;
    for (std::size_t h = 0; h < seen.size(); ++h) {
        if (!BoardRules::IsAdHole(seen[h]) && seen[h].key.empty()) {
            empty.push_back(h);
        }
    }
    for (bool parked : {true, false}) {
        for (std::size_t s = 0; s < seen.size(); ++s) {
            if (BoardRules::IsAdHole(seen[s]) != parked || !BoardRules::CanLift(seen[s])) {
                continue;
            }
            for (std::size_t h : empty) {
                if (BoardRules::Takes(seen[h], seen[s])) {
                    moves.emplace_back(static_cast<int>(s), static_cast<int>(h));
                    break;
                }
            }
            if (parked && !moves.empty()) {
                return moves;
            }
        }
    }
    return moves;
}

int PlayerBot::ScoreHeld(const std::vector<MapItem>& seen, int depth) const
{
    if (!AnyMisplaced(seen)) {
        return kCleared;
    }
    const auto moves = Moves(seen);
    if (moves.empty()) {
        return kDeadEnd;
    }
    if (depth <= 1) {
        return static_cast<int>(moves.size());
    }
    int best = kDeadEnd;
    std::vector<MapItem> after; // one buffer for every move tried: copies into it allocate nothing
    for (const auto& [from, to] : moves) {
        after = seen;
        BoardRules::Move(after, static_cast<std::size_t>(from), static_cast<std::size_t>(to));
        best = std::max(best, ScoreHeld(after, depth - 1));
        if (best >= kCleared) {
            break;
        }
    }
    return best == kDeadEnd ? kDeadEnd / 2 : best;
}

BotRun PlayerBot::PlayHeld(std::uint64_t seed) const
{
    std::mt19937_64 random(seed);
    auto chance = [&](double p) { return static_cast<double>(random() % 1000000) < p * 1000000.0; };
    std::vector<MapItem> cells = heldCells_;
    BoardRules::OpenSatisfiedLocks(cells);
    BotRun run;
    auto play = [&](int from, int to) {
        BoardRules::Move(cells, static_cast<std::size_t>(from), static_cast<std::size_t>(to));
        run.path.emplace_back(from, to);
        ++run.moves;
    };
    while (AnyMisplaced(cells)) {
        const std::vector<MapItem> seen = Seen(cells);
        const auto moves = Moves(seen);
        if (moves.empty()) {
            run.stuck = true;
            const auto openEmpty = [](const MapItem& c) { return BoardRules::IsOpenAdHole(c) && c.key.empty(); };
            auto ad = std::find_if(cells.begin(), cells.end(), openEmpty);
            if (ad == cells.end()) {
                ad = std::find_if(cells.begin(), cells.end(), [](const MapItem& c) { return c.t == 1 && c.locked; });
                if (ad == cells.end()) {
                    return run; // out of moves with nowhere to park: the level is lost
                }
                ad->locked = false;
            }
            // Park the screw whose hole, once freed, lets the most screws move.
            const int adIndex = static_cast<int>(ad - cells.begin());
            int park = -1, parkScore = kDeadEnd - 1;
            for (std::size_t s = 0; s < cells.size(); ++s) {
                if (BoardRules::IsAdHole(seen[s]) || !BoardRules::CanLift(seen[s])) {
                    continue;
                }
                std::vector<MapItem> after = seen;
                BoardRules::Move(after, s, static_cast<std::size_t>(adIndex));
                const int score = ScoreHeld(after, 1) * 1024 + static_cast<int>(random() % 1024);
                if (score > parkScore) {
                    parkScore = score;
                    park = static_cast<int>(s);
                }
            }
            if (park < 0) {
                return run; // nothing can be lifted at all
            }
            play(park, adIndex);
            continue;
        }
        auto chosen = moves[0];
        if (moves.size() > 1 && !BoardRules::IsAdHole(seen[chosen.first]) && chance(style_.slip)) {
            chosen = moves[random() % moves.size()];
        } else if (moves.size() > 1) {
            const int depth = chance(style_.lookTwoAhead) ? 2 : 1;
            int best = kDeadEnd - 1, ties = 0;
            std::vector<MapItem> after;
            for (const auto& move : moves) {
                after = seen;
                BoardRules::Move(after, static_cast<std::size_t>(move.first), static_cast<std::size_t>(move.second));
                const int score = ScoreHeld(after, depth);
                if (score > best) {
                    best = score;
                    chosen = move;
                    ties = 1;
                } else if (score == best && random() % static_cast<std::uint64_t>(++ties) == 0) {
                    chosen = move;
                }
            }
        }
        play(chosen.first, chosen.second);
    }
    run.cleared = true;
    return run;
}

} // namespace tw::levels
