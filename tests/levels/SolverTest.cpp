/*
 * Checks the Solver from three sides: hand-made layers with known verdicts, solutions replayed
 * move by move, and random layers compared with a second way of deciding. Layers without pieces
 * are replayed by Replays, which spells out the rule of a move itself; layers with ice, covers or
 * padlocks go through ReplaysWithPieces and the BoardRules calls. AnyOrderClears tries the
 * possible orders of moves and serves as the reference for the Solver's search on small layers.
 * The random layers come from numbered seeds, and the failure messages print the seed so that a
 * single layer can be looked at again.
 */
#include "src/levelcheck/Solver.h"

#include "src/board/BoardRules.h"
#include "tests/support/Cells.h"
#include "tools/levelkit/Scramble.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tw::levels {
namespace {

using namespace tw::test;

const std::string A = "#D55E00", B = "#56B4E9", C = "#F0E442";

// Plays the moves by the rules and tells whether they clear the cells.
bool Replays(std::vector<MapItem> cells, const std::vector<Move>& moves)
{
    for (const Move& move : moves) {
        MapItem& screw = cells[move.screw];
        MapItem& hole = cells[move.hole];
        // A legal move takes a misplaced screw to a free ordinary hole of its own colour. A screw
        // that is already home may not move, and an ad hole is no target.
        const bool legal = hole.t == 0 && hole.key.empty() && !screw.key.empty() && screw.key != screw.hole &&
                           hole.hole == screw.key;
        if (!legal) {
            return false;
        }
        // The colour has to be copied before the old place is cleared, or it would be lost.
        hole.key = screw.key;
        screw.key.clear();
    }
    // Legal moves alone are not enough: a list that stops early, even an empty one, fails here
    // while a screw is still misplaced.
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
    // In the first layer an A screw fills the free A hole and frees a B hole, the B screw goes
    // there and frees an A hole, and the other A screw follows: three moves. In the second the
    // only free hole is C, and the A and B holes each wait for the other to empty. In the third
    // two A screws share one A hole.
    const std::vector<Case> cases{
        {"a swapped pair with a free hole",
         {InRow(A, ""), InRow(A, B), InRow(B, A), InRow(B, A)},
         true,
         Blocker::Kind::None},
        {"a swapped pair without a free hole of either colour",
         {InRow(C, ""), InRow(A, B), InRow(B, A)},
         false,
         Blocker::Kind::NeverFreed},
        {"more screws of a colour than its holes",
         {InRow(A, ""), InRow(B, A), InRow(B, A)},
         false,
         Blocker::Kind::ShortOfHoles},
        {"only the ad hole would help",
         {InRow("", "", 1), InRow(A, B), InRow(B, A), InRow(C, "")},
         false,
         Blocker::Kind::NeverFreed},
        {"a chain that ends in a spare hole",
         {InRow(A, ""), InRow(B, A), InRow(C, B), InRow(C, "")},
         true,
         Blocker::Kind::None},
        {"two separate cycles, one free hole each",
         {InRow(A, ""), InRow(A, B), InRow(B, A), InRow(C, ""), InRow(C, "#009E73"), InRow("#009E73", C)},
         true,
         Blocker::Kind::None},
    };
    for (const Case& c : cases) {
        Solver solver(c.cells);
        EXPECT_EQ(solver.Clearable(), c.clearable) << c.what;
        EXPECT_EQ(solver.WhyNot().kind, c.why) << c.what;
        const auto solution = solver.Solution();
        // The solution has to exist exactly when the layer is clearable, and the test stops here
        // otherwise, before the solution is read.
        ASSERT_EQ(solution.has_value(), c.clearable) << c.what;
        if (solution) {
            // A screw can only go to a hole of its own colour and is home after that, so a
            // solution has one move for each misplaced screw.
            EXPECT_EQ(static_cast<int>(solution->size()), solver.MisplacedCount()) << c.what;
            EXPECT_TRUE(Replays(c.cells, *solution)) << c.what;
        }
    }
}

TEST(Solver, FindsTheTrapOfTakingTheWayOutTooEarly)
{
    // From the free A hole the player may first fill it from the B hole (safe) or from the C
    // hole (the free hole then moves to C, where nothing can follow).
    const std::vector<MapItem> cells{InRow(A, ""), InRow(B, A), InRow(A, B), InRow(C, A)};
    Solver solver(cells);
    ASSERT_TRUE(solver.Clearable());
    EXPECT_TRUE(Replays(cells, *solver.Solution()));
    const Hardness hardness = solver.Measure({4000, 7, 1000});
    // Two first moves are open and one of them loses, so half of the random plays get stuck; the
    // margin allows for chance.
    EXPECT_NEAR(hardness.outOfMovesShare, 0.5, 0.05);
    // The one dead end is the state after the screw leaves the C hole: only C is free then, and no
    // C screw is left to take it.
    EXPECT_EQ(hardness.deadEnds, 1);
    EXPECT_TRUE(hardness.complete);
}

TEST(Solver, AFriendlyLayerHasNoDeadEnd)
{
    // Each move fills a hole of one colour and frees one of the other, so two holes stay free
    // throughout. Even with both free holes of one colour a screw for them is left: after one A
    // move both are B, and both B screws still wait.
    const std::vector<MapItem> cells{InRow(A, ""), InRow(B, ""), InRow(A, B), InRow(B, A), InRow(A, B), InRow(B, A)};
    const Hardness hardness = Solver(cells).Measure({500, 3, 1000});
    EXPECT_EQ(hardness.outOfMovesShare, 0.0);
    EXPECT_EQ(hardness.deadEnds, 0);
}

TEST(Solver, StopsCountingAtTheStateCap)
{
    std::vector<MapItem> cells{InRow(A, ""), InRow(B, "")};
    const std::string colours[] = {A, B, C, "#009E73", "#CC79A7"};
    // Gives 40 more holes in five colours. The formula puts every fifth screw in its own colour,
    // as at i = 2 with (6 + 1) % 5 = 2, and leaves 32 misplaced, far more states than the cap lets
    // through.
    for (int i = 0; i < 40; ++i) {
        cells.push_back(InRow(colours[i % 5], colours[(i * 3 + 1) % 5]));
    }
    const Hardness hardness = Solver(cells).Measure({10, 1, 50});
    // The last number given to Measure is the cap: counting ends at exactly 50 states, and
    // complete tells that there was more to see.
    EXPECT_FALSE(hardness.complete);
    EXPECT_EQ(hardness.states, 50);
}

// Plays the moves by the board's rule of a move, pieces and all, and tells whether they clear the cells.
bool ReplaysWithPieces(std::vector<MapItem> cells, const std::vector<Move>& moves)
{
    // A padlock whose colour is home from the start must open before the first move, or a legal
    // solution that uses its hole at once would be turned down.
    BoardRules::OpenSatisfiedLocks(cells);
    for (const Move& move : moves) {
        // The ad hole is refused separately, because a solution has to do without it.
        if (!BoardRules::CanLift(cells[move.screw]) || !BoardRules::Takes(cells[move.hole], cells[move.screw]) ||
            BoardRules::IsAdHole(cells[move.hole])) {
            return false;
        }
        // Nothing else is updated after a move, so thawing, uncovering and opening padlocks must
        // all happen inside Move.
        BoardRules::Move(cells, static_cast<std::size_t>(move.screw), static_cast<std::size_t>(move.hole));
    }
    return std::none_of(cells.begin(), cells.end(), BoardRules::IsMisplacedInHole);
}

TEST(Solver, HonoursIceCoversAndPadlocks)
{
    const std::string D = "#009E73";
    struct Case {
        const char* what;
        std::vector<MapItem> cells;
        // Held means that only the pieces stand in the way. A layer that could not be cleared
        // without them either keeps its plain reason, as the NeverFreed case shows.
        Blocker::Kind why;
    };
    // Positions matter here: a cover at x 2 is lifted by a move from x 1, while one at x 5 is out
    // of reach of the screw at x 3. With 2 ice the C screw makes the only placement to be had, so
    // one layer of ice stays and the B screw never gets its hole; with 1 ice the same move thaws
    // the A screw and the rest follows. A padlock on the only B hole that waits for B itself can
    // never open.
    const std::vector<Case> cases{
        {"the only screw that can go is frozen",
         {Cell{0, 0, A, ""}, Cell{1, 0, A, B}, Frozen(Cell{2, 0, B, A}, 1)},
         Blocker::Kind::Held},
        {"one placement elsewhere thaws a 1-ice screw",
         {Cell{0, 0, A, ""}, Cell{1, 0, A, B}, Frozen(Cell{2, 0, B, A}, 1), Cell{4, 0, C, ""}, Cell{5, 0, D, C},
          Cell{6, 0, D, ""}},
         Blocker::Kind::None},
        {"a 2-ice screw needs two placements, but one is all there is before it",
         {Cell{0, 0, A, ""}, Cell{1, 0, A, B}, Frozen(Cell{2, 0, B, A}, 2), Cell{4, 0, C, ""}, Cell{5, 0, D, C},
          Cell{6, 0, D, ""}},
         Blocker::Kind::Held},
        {"of two alike screws the frozen one waits while the other goes",
         {Cell{0, 0, A, ""}, Frozen(Cell{1, 0, B, A}, 1), Cell{2, 0, B, A}, Cell{3, 0, A, B}},
         Blocker::Kind::None},
        {"of two alike screws the one beside the cover must go first",
         {Cell{0, 0, A, ""}, Cell{5, 0, C, A}, Cell{1, 0, C, A}, Covered(Cell{2, 0, A, C})},
         Blocker::Kind::None},
        {"a move beside a covered screw uncovers it",
         {Cell{0, 0, A, ""}, Cell{1, 0, C, A}, Covered(Cell{2, 0, A, C}), Cell{3, 0, B, ""}},
         Blocker::Kind::None},
        {"a covered screw nothing beside it leaves stays covered",
         {Cell{0, 0, A, ""}, Cell{3, 0, C, A}, Covered(Cell{5, 0, A, C}), Cell{7, 0, B, ""}},
         Blocker::Kind::Held},
        {"a padlocked hole opens once its colour is home",
         {Cell{0, 0, B, ""}, Padlocked(Cell{1, 0, C, ""}, B), Cell{2, 0, A, B}, Cell{3, 0, A, C}},
         Blocker::Kind::None},
        {"a padlocked screw its own colour waits on",
         {Cell{0, 0, A, ""}, Padlocked(Cell{1, 0, B, A}, B), Cell{3, 0, A, B}},
         Blocker::Kind::Held},
        {"a padlock waits on the screw whose only hole it holds, through another padlock",
         {Padlocked(Cell{0, 0, B, C}, A), Cell{1, 0, C, B}, Padlocked(Cell{2, 0, C, A}, B), Cell{3, 0, A, ""}},
         Blocker::Kind::Held},
        {"two padlocks each hold the only hole of the other's colour",
         {Padlocked(Cell{0, 0, A, C}, B), Padlocked(Cell{1, 0, B, C}, A), Cell{2, 0, C, A}, Cell{3, 0, C, B},
          Cell{4, 0, C, ""}},
         Blocker::Kind::Held},
        {"a padlock whose colour is home from the start is open",
         {Cell{0, 0, A, ""}, Padlocked(Cell{1, 0, B, A}, C), Cell{2, 0, A, B}, Cell{3, 0, C, C}},
         Blocker::Kind::None},
        {"the counting rule still decides first",
         {Cell{0, 0, C, ""}, Frozen(Cell{1, 0, A, B}, 1), Cell{2, 0, B, A}},
         Blocker::Kind::NeverFreed},
        {"the right first move thaws the screw the way out waits on",
         {Cell{0, 0, A, ""}, Cell{1, 0, B, A}, Frozen(Cell{2, 0, A, B}, 1), Cell{4, 0, C, A}},
         Blocker::Kind::None},
    };
    for (const Case& c : cases) {
        const Solver solver(c.cells);
        EXPECT_EQ(solver.WhyNot().kind, c.why) << c.what;
        const auto solution = solver.Solution();
        ASSERT_EQ(solution.has_value(), c.why == Blocker::Kind::None) << c.what;
        if (solution) {
            // Pieces change when a screw can go, not how often: each misplaced screw still moves
            // once.
            EXPECT_EQ(static_cast<int>(solution->size()), solver.MisplacedCount()) << c.what;
            EXPECT_TRUE(ReplaysWithPieces(c.cells, *solution)) << c.what;
        }
    }
}

TEST(Solver, SaysSoWhenTheSearchGivesUp)
{
    const std::vector<MapItem> cells{Cell{0, 0, A, ""}, Cell{1, 0, B, A}, Frozen(Cell{2, 0, A, B}, 1),
                                     Cell{4, 0, C, A}};
    // The second argument limits the search. Running out of room is no proof of a blocked layer,
    // so the answer must be Undecided and not Held.
    EXPECT_EQ(Solver(cells, 1).WhyNot().kind, Blocker::Kind::Undecided);
    // There is no solution in this case either, so a missing solution alone does not tell a
    // blocked layer from one given up on.
    EXPECT_FALSE(Solver(cells, 1).Solution());
    EXPECT_EQ(Solver(cells).WhyNot().kind, Blocker::Kind::None) << "given room, the same layer clears";
}

TEST(Solver, TheSearchAgreesWithTheCountingRuleWhenNoPieceBinds)
{
    // A padlock on a screw already home holds nothing, but sends the layer through the search.
    const std::vector<std::string> colours{A, B, C, "#009E73"};
    int clearable = 0;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        Dice dice(seed);
        std::vector<MapItem> cells;
        const int count = 6 + dice.Below(7);
        for (int i = 0; i < count; ++i) {
            // Lays the cells out four to a row, so that i = 5 lands at x 1, y 1. The screws come
            // in with Scramble below.
            cells.push_back(Cell{i % 4, i / 4, colours[dice.Below(3 + dice.Below(2))], ""});
        }
        Scramble(cells, 1 + dice.Below(2), 1, dice);
        const auto home = std::find_if(cells.begin(), cells.end(),
                                       [](const MapItem& c) { return !c.key.empty() && c.key == c.hole; });
        // The padlock needs a screw that is already home, so a layer without one is passed over.
        if (home == cells.end()) {
            continue;
        }
        // Has to be asked before the padlock is set, as the next line changes the same cells.
        const bool plain = Solver(cells).Clearable();
        // The padlock can shut this cell without harm: its screw is home and need not leave, and
        // the hole is taken, so no other screw wants it.
        home->lock = home->key;
        const Solver searched(cells);
        ASSERT_EQ(searched.Clearable(), plain) << "seed " << seed;
        clearable += plain ? 1 : 0;
        if (plain) {
            EXPECT_TRUE(ReplaysWithPieces(cells, *searched.Solution())) << "seed " << seed;
        }
    }
    EXPECT_GT(clearable, 0) << "the sample holds clearable layers as well as blocked ones";
}

// Every order of moves the board's rule allows, tried one by one: slow, but it cannot miss one.
bool AnyOrderClears(const std::vector<MapItem>& cells, std::set<std::string>& failed)
{
    if (std::none_of(cells.begin(), cells.end(), BoardRules::IsMisplacedInHole)) {
        return true;
    }
    std::string state;
    for (const MapItem& cell : cells) {
        // Holds all that a move can change: the screw, the ice, the cover and the padlock. Hole
        // colours and positions stay the same through a search and are left out.
        state += cell.key + "/" + std::to_string(cell.ice) + (cell.hidden ? "h" : "") + cell.lock + ";";
    }
    if (failed.count(state)) {
        return false;
    }
    for (std::size_t from = 0; from < cells.size(); ++from) {
        for (std::size_t to = 0; to < cells.size() && BoardRules::CanLift(cells[from]); ++to) {
            if (!BoardRules::IsAdHole(cells[to]) && BoardRules::Takes(cells[to], cells[from])) {
                // Each try works on its own copy, so the next order starts from the same board.
                std::vector<MapItem> next = cells;
                BoardRules::Move(next, from, to);
                if (AnyOrderClears(next, failed)) {
                    return true;
                }
            }
        }
    }
    // A state is marked only after all its moves have failed, so meeting it again by another order
    // can be cut short at once.
    failed.insert(state);
    return false;
}

TEST(Solver, TheSearchAgreesWithEveryOrderOfMovesOnSmallLayers)
{
    const std::vector<std::string> colours{A, B, C, "#009E73"};
    int clearable = 0, held = 0;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        Dice dice(seed);
        std::vector<MapItem> cells;
        const int count = 8 + dice.Below(5);
        const int used = 3 + dice.Below(2);
        for (int i = 0; i < count; ++i) {
            cells.push_back(Cell{i % 4, i / 4, colours[dice.Below(used)], ""});
        }
        Scramble(cells, 1 + dice.Below(2), dice.Below(2), dice);
        for (MapItem& cell : cells) {
            // One draw decides for the cell, so it gets one piece at most: 0 is ice, 1 a cover, 2
            // and 3 a padlock, and 4 to 7 nothing. Ice and covers go only on misplaced screws,
            // while a padlock may sit on any cell.
            const int piece = dice.Below(8);
            if (BoardRules::IsMisplaced(cell) && piece == 0) {
                cell.ice = 1 + dice.Below(3);
            }
            if (BoardRules::IsMisplaced(cell) && piece == 1) {
                cell.hidden = true;
            }
            if (piece >= 2 && piece <= 3) {
                cell.lock = colours[dice.Below(used)];
            }
        }
        // The brute-force search does not open padlocks at the start itself, so it gets a copy
        // where that is done. The Solver receives the cells as they are and has to reach the same
        // verdict from there.
        std::vector<MapItem> opened = cells;
        BoardRules::OpenSatisfiedLocks(opened);
        std::set<std::string> failed;
        const bool clears = AnyOrderClears(opened, failed);
        const Solver solver(cells);
        ASSERT_EQ(solver.Clearable(), clears) << "seed " << seed;
        if (clears) {
            EXPECT_TRUE(ReplaysWithPieces(cells, *solver.Solution())) << "seed " << seed;
        }
        clearable += clears ? 1 : 0;
        held += solver.WhyNot().kind == Blocker::Kind::Held ? 1 : 0;
    }
    // These two counts keep the comparison from passing on a sample of one kind only.
    EXPECT_GT(clearable, 0) << "the sample holds clearable layers";
    EXPECT_GT(held, 0) << "and layers only the pieces block";
}

TEST(Solver, DecidesFullLayersWithEveryPiece)
{
    // The layers of the first 400 seeds the search once ran out of room on. The held ones lack a
    // hole in time: seed 5's eight blue screws need all eight blue holes, and an orange padlock
    // keeps one shut until every orange screw is home, while an orange screw sits under a blue one.
    const std::uint64_t held[] = {5,   14,  15,  17,  63,  64,  88,  97,  125, 158,
                                  166, 171, 173, 196, 199, 225, 229, 303, 326, 362};
    // A seed stands for a particular layer only as long as HeldLayer builds the same cells from
    // it; a change there means finding new seeds.
    for (std::uint64_t seed : held) {
        EXPECT_EQ(Solver(HeldLayer(seed)).WhyNot().kind, Blocker::Kind::Held) << "seed " << seed;
    }
    // These two layers do clear, so the search has to come up with a real order of moves and not
    // just a verdict.
    for (std::uint64_t seed : {204, 238}) {
        const std::vector<MapItem> cells = HeldLayer(seed);
        const auto solution = Solver(cells).Solution();
        ASSERT_TRUE(solution) << "seed " << seed;
        EXPECT_TRUE(ReplaysWithPieces(cells, *solution)) << "seed " << seed;
    }
}

TEST(Solver, MeasuresTheTrapsThePiecesSet)
{
    // Both A screws can go first; from the C hole it takes the only A hole the frozen B screw's
    // way home needs, and the layer stalls.
    const std::vector<MapItem> cells{Cell{0, 0, A, ""}, Cell{1, 0, B, A}, Frozen(Cell{2, 0, A, B}, 1),
                                     Cell{4, 0, C, A}};
    const Hardness hardness = Solver(cells).Measure({4000, 7, 1000});
    // One of the two first moves stalls, so about half of the random plays do, and the stalled
    // board is the single dead end.
    EXPECT_NEAR(hardness.outOfMovesShare, 0.5, 0.05);
    EXPECT_EQ(hardness.deadEnds, 1);
    EXPECT_TRUE(hardness.complete);
}

} // namespace
} // namespace tw::levels
