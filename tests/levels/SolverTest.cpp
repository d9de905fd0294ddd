#include "tools/levelkit/Solver.h"

#include <gtest/gtest.h>

#include <string>

namespace tw::levels {
namespace {

const std::string A = "#D55E00", B = "#56B4E9", C = "#F0E442";

MapItem Hole(std::string hole, std::string key, int t = 0)
{
    static int next = 0;
    MapItem cell;
    cell.x = next++;
    cell.t = t;
    cell.hole = std::move(hole);
    cell.key = std::move(key);
    return cell;
}

// Plays the moves by the rules and tells whether they clear the cells.
bool Replays(std::vector<MapItem> cells, const std::vector<Move>& moves)
{
    for (const Move& move : moves) {
        MapItem& screw = cells[move.screw];
        MapItem& hole = cells[move.hole];
        const bool legal = hole.t == 0 && hole.key.empty() && !screw.key.empty() && screw.key != screw.hole &&
                           hole.hole == screw.key;
        if (!legal) {
            return false;
        }
        hole.key = screw.key;
        screw.key.clear();
    }
    for (const MapItem& cell : cells) {
        if (cell.t == 0 && !cell.key.empty() && cell.key != cell.hole) {
            return false;
        }
    }
    return true;
}

TEST(Solver, DecidesAndSolves)
{
    struct Case {
        const char* what;
        std::vector<MapItem> cells;
        bool clearable;
        Blocker::Kind why;
    };
    const std::vector<Case> cases{
        {"a swapped pair with a free hole", {Hole(A, ""), Hole(A, B), Hole(B, A), Hole(B, A)}, true,
         Blocker::Kind::None},
        {"a swapped pair without a free hole of either colour", {Hole(C, ""), Hole(A, B), Hole(B, A)}, false,
         Blocker::Kind::NeverFreed},
        {"more screws of a colour than its holes", {Hole(A, ""), Hole(B, A), Hole(B, A)}, false,
         Blocker::Kind::ShortOfHoles},
        {"only the ad hole would help", {Hole("", "", 1), Hole(A, B), Hole(B, A), Hole(C, "")}, false,
         Blocker::Kind::NeverFreed},
        {"a chain that ends in a spare hole", {Hole(A, ""), Hole(B, A), Hole(C, B), Hole(C, "")}, true,
         Blocker::Kind::None},
        {"two separate cycles, one free hole each",
         {Hole(A, ""), Hole(A, B), Hole(B, A), Hole(C, ""), Hole(C, "#009E73"), Hole("#009E73", C)}, true,
         Blocker::Kind::None},
    };
    for (const Case& c : cases) {
        Solver solver(c.cells);
        EXPECT_EQ(solver.Clearable(), c.clearable) << c.what;
        EXPECT_EQ(solver.WhyNot().kind, c.why) << c.what;
        const auto solution = solver.Solution();
        ASSERT_EQ(solution.has_value(), c.clearable) << c.what;
        if (solution) {
            EXPECT_EQ(static_cast<int>(solution->size()), solver.MisplacedCount()) << c.what;
            EXPECT_TRUE(Replays(c.cells, *solution)) << c.what;
        }
    }
}

TEST(Solver, FindsTheTrapOfTakingTheWayOutTooEarly)
{
    // From the free A hole the player may first fill it from the B hole (safe) or from the C
    // hole (the free hole then moves to C, where nothing can follow).
    const std::vector<MapItem> cells{Hole(A, ""), Hole(B, A), Hole(A, B), Hole(C, A)};
    Solver solver(cells);
    ASSERT_TRUE(solver.Clearable());
    EXPECT_TRUE(Replays(cells, *solver.Solution()));
    const Hardness hardness = solver.Measure({4000, 7, 1000});
    EXPECT_NEAR(hardness.outOfMovesShare, 0.5, 0.05);
    EXPECT_EQ(hardness.deadEnds, 1);
    EXPECT_TRUE(hardness.complete);
}

TEST(Solver, AFriendlyLayerHasNoDeadEnd)
{
    const std::vector<MapItem> cells{Hole(A, ""), Hole(B, ""), Hole(A, B), Hole(B, A), Hole(A, B), Hole(B, A)};
    const Hardness hardness = Solver(cells).Measure({500, 3, 1000});
    EXPECT_EQ(hardness.outOfMovesShare, 0.0);
    EXPECT_EQ(hardness.deadEnds, 0);
}

TEST(Solver, StopsCountingAtTheStateCap)
{
    std::vector<MapItem> cells{Hole(A, ""), Hole(B, "")};
    const std::string colours[] = {A, B, C, "#009E73", "#CC79A7"};
    for (int i = 0; i < 40; ++i) {
        cells.push_back(Hole(colours[i % 5], colours[(i * 3 + 1) % 5]));
    }
    const Hardness hardness = Solver(cells).Measure({10, 1, 50});
    EXPECT_FALSE(hardness.complete);
    EXPECT_EQ(hardness.states, 50);
}

} // namespace
} // namespace tw::levels
