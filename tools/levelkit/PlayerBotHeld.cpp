// The player model on layers whose ice, covers or padlocks hold screws: it plays the cells
// themselves by the board's rule of a move, and decides on what a player can see.
#include "tools/levelkit/HeldBoard.h"
#include "tools/levelkit/PlayerBot.h"

#include <algorithm>
#include <random>

namespace tw::levels {

// Rates the position on the same scale as Score, with the number of moves in place of the number
// of movable screws. Each trial Play is matched by an Undo, so the caller gets `seen` back in the
// position it passed in.
int PlayerBot::ScoreHeld(HeldBoard& seen, int depth, std::vector<std::vector<std::pair<int, int>>>& movesAt) const
{
    if (!seen.AnyMisplaced()) {
        return kCleared;
    }
    if (depth <= 1) {
        const int count = seen.MoveCount();
        return count == 0 ? kDeadEnd : count;
    }
    // Only the outermost call can grow the lists: calls further down use smaller depths, which
    // already fit. That keeps the reference to `moves` valid while the loop below recurses, and a
    // list per depth keeps a reply from overwriting the moves being walked.
    if (movesAt.size() <= static_cast<std::size_t>(depth)) {
        movesAt.resize(static_cast<std::size_t>(depth) + 1);
    }
    auto& moves = movesAt[static_cast<std::size_t>(depth)];
    seen.Moves(moves);
    if (moves.empty()) {
        return kDeadEnd;
    }
    int best = kDeadEnd;
    for (const auto& [from, to] : moves) {
        seen.Play(from, to);
        best = std::max(best, ScoreHeld(seen, depth - 1, movesAt));
        seen.Undo();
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
    HeldBoard cells(heldCells_);
    cells.OpenSatisfiedLocks();
    // Moves are weighed on `seen` and made on `cells`. A move made leaves `seen` behind, so it is
    // refreshed at the top of each turn.
    HeldBoard seen = cells;
    std::vector<std::pair<int, int>> moves;
    std::vector<std::vector<std::pair<int, int>>> movesAt;
    BotRun run;
    // The one way a move is really made, so path and moves stay in step: a screw parked and later
    // taken home adds two entries.
    auto play = [&](int from, int to) {
        cells.Play(from, to);
        cells.Keep();
        run.path.emplace_back(from, to);
        ++run.moves;
    };
    while (cells.AnyMisplaced()) {
        seen.SeeFrom(cells);
        seen.Moves(moves);
        if (moves.empty()) {
            run.stuck = true;
            int ad = cells.OpenEmptyAdHole();
            // An open, empty ad hole is used before a closed one is opened.
            if (ad < 0) {
                ad = cells.ClosedAdHole();
                if (ad < 0) {
                    return run; // out of moves with nowhere to park: the level is lost
                }
                cells.OpenAdHole(ad);
            }
            // Park the screw whose hole, once freed, lets the most screws move.
            int park = -1, parkScore = kDeadEnd - 1;
            for (int s = 0; s < seen.Size(); ++s) {
                // A screw already in an ad hole is passed over, as moving it to another would free
                // no ordinary hole.
                if (seen.IsAdHole(s) || !seen.CanLift(s)) {
                    continue;
                }
                seen.Play(s, ad);
                const int score = ScoreHeld(seen, 1, movesAt) * 1024 + static_cast<int>(random() % 1024);
                seen.Undo();
                if (score > parkScore) {
                    parkScore = score;
                    park = s;
                }
            }
            if (park < 0) {
                return run; // nothing can be lifted at all
            }
            play(park, ad);
            continue;
        }
        auto chosen = moves[0];
        // When the first move listed lifts from an ad hole, no slip is drawn and the moves are
        // always weighed.
        if (moves.size() > 1 && !seen.IsAdHole(chosen.first) && chance(style_.slip)) {
            chosen = moves[random() % moves.size()];
        } else if (moves.size() > 1) {
            const int depth = chance(style_.lookTwoAhead) ? 2 : 1;
            int best = kDeadEnd - 1, ties = 0;
            for (const auto& move : moves) {
                seen.Play(move.first, move.second);
                const int score = ScoreHeld(seen, depth, movesAt);
                seen.Undo();
                if (score > best) {
                    best = score;
                    chosen = move;
                    ties = 1;
                } else if (score == best && random() % static_cast<std::uint64_t>(++ties) == 0) {
                    // Equal scores are settled as in Play, the n-th one taking over with chance
                    // 1/n.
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
