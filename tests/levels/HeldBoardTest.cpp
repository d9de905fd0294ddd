#include "tools/levelkit/HeldBoard.h"
#include "tools/levelkit/Scramble.h"

#include "src/board/BoardRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace tw::levels {
namespace {

using Moves = std::vector<HeldBoard::Move>;

// The moves as the board's rule gives them on the cells themselves: a parked screw home first
// (alone), else every liftable screw into the first ordinary hole that takes it.
Moves ByTheRules(const std::vector<MapItem>& cells)
{
    Moves moves;
    for (bool parked : {true, false}) {
        for (std::size_t s = 0; s < cells.size(); ++s) {
            if (BoardRules::IsAdHole(cells[s]) != parked || !BoardRules::CanLift(cells[s])) {
                continue;
            }
            for (std::size_t h = 0; h < cells.size(); ++h) {
                if (!BoardRules::IsAdHole(cells[h]) && BoardRules::Takes(cells[h], cells[s])) {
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

// Whole plays on seeded layers with ice, covers and padlocks: after every move the numbered
// cells offer what the rule offers, and trying each move and taking it back changes nothing.
TEST(HeldBoard, MovesAndTakesBackAsTheBoardDoes)
{
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        std::vector<MapItem> cells = HeldLayer(seed);
        BoardRules::OpenSatisfiedLocks(cells);
        HeldBoard board(cells);
        std::mt19937 random(static_cast<unsigned>(seed));
        Moves moves, again;
        for (int step = 0; step < 200; ++step) {
            board.Moves(moves);
            ASSERT_EQ(moves, ByTheRules(cells)) << "seed " << seed << ", step " << step;
            ASSERT_EQ(board.MoveCount(), static_cast<int>(moves.size())) << "seed " << seed << ", step " << step;
            ASSERT_EQ(board.AnyMisplaced(), std::any_of(cells.begin(), cells.end(), BoardRules::IsMisplaced));
            if (moves.empty()) {
                break;
            }
            for (const auto& [from, to] : moves) {
                board.Play(from, to);
                board.Moves(again);
                if (!again.empty()) {
                    board.Play(again[0].first, again[0].second);
                    board.Undo();
                }
                board.Undo();
                board.Moves(again);
                ASSERT_EQ(again, moves) << "seed " << seed << ", step " << step;
            }
            const auto [from, to] = moves[random() % moves.size()];
            board.Play(from, to);
            board.Keep();
            BoardRules::Move(cells, static_cast<std::size_t>(from), static_cast<std::size_t>(to));
        }
    }
}

} // namespace
} // namespace tw::levels
