#include "tools/levelkit/DifficultyChart.h"
#include "tools/levelkit/PlayerBot.h"

#include "src/board/BoardRules.h"
#include "tests/support/Cells.h"

#include <gtest/gtest.h>

#include <string>

namespace tw::levels {
namespace {

using namespace tw::test;

const std::string R = "#D55E00", B = "#56B4E9", G = "#009E73", W = "#F4F4F4", Y = "#F0E442";

// One free red hole and two red screws to take: the one in the yellow hole frees a hole nobody
// needs, a dead end the very next moment.
std::vector<MapItem> TrapOneDeep() { return {InRow(R, ""), InRow(B, R), InRow(Y, R), InRow(R, B)}; }

// The red screw in the green hole looks fine (a green screw can follow it), but the green screw
// then frees a white hole nobody needs.
std::vector<MapItem> TrapTwoDeep(bool adHole)
{
    std::vector<MapItem> cells{InRow(R, ""), InRow(B, R), InRow(G, R), InRow(R, B), InRow(W, G)};
    if (adHole) {
        cells.push_back(InRow("", "", 1));
    }
    return cells;
}

TEST(PlayerBot, SeesAsFarAheadAsItLooks)
{
    struct Case {
        const char* name;
        std::vector<MapItem> cells;
        BotStyle style;
        double stuck; // expected share of plays that run out of moves
    };
    const std::vector<Case> cases{
        {"any screw walks into the near trap half the time", TrapOneDeep(), {0.0, 1.0}, 0.5},
        {"one move ahead avoids the near trap", TrapOneDeep(), {0.0, 0.0}, 0.0},
        {"one move ahead misses the far trap half the time", TrapTwoDeep(false), {0.0, 0.0}, 0.5},
        {"two moves ahead avoids the far trap", TrapTwoDeep(false), {1.0, 0.0}, 0.0},
    };
    for (const Case& c : cases) {
        const BotMeasure measure = PlayerBot(c.cells, c.style).Measure(2000, 7);
        EXPECT_NEAR(measure.stuckRate, c.stuck, 0.05) << c.name;
    }
}

TEST(PlayerBot, TheCarefulPlayerNeverFallsIntoATrapTwoMovesDeepTheCarelessOneDoes)
{
    struct Case {
        const char* name;
        std::vector<MapItem> cells;
        BotStyle player;
        double low, high; // where the share of plays that run out of moves lies
    };
    const std::vector<Case> cases{
        {"careful, near trap", TrapOneDeep(), BotStyle::Careful(), 0.0, 0.0},
        {"careful, far trap", TrapTwoDeep(false), BotStyle::Careful(), 0.0, 0.0},
        {"careless, near trap: only a slip falls in", TrapOneDeep(), BotStyle::Careless(), 0.01, 0.1},
        {"careless, far trap: half the time", TrapTwoDeep(false), BotStyle::Careless(), 0.4, 0.6},
    };
    for (const Case& c : cases) {
        const double stuck = PlayerBot(c.cells, c.player).Measure(2000, 11).stuckRate;
        EXPECT_GE(stuck, c.low) << c.name;
        EXPECT_LE(stuck, c.high) << c.name;
    }
    EXPECT_FALSE(BotStyleNamed("reckless")) << "an unknown player is no player";
}

TEST(PlayerBot, OpensTheAdHoleOnlyWhenStuckAndFinishesWithIt)
{
    const PlayerBot bot(TrapTwoDeep(true), {0.0, 0.0});
    int stuck = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        const BotRun run = bot.Play(seed);
        EXPECT_TRUE(run.cleared) << seed;
        // Four screws move once each; a parked screw moves twice.
        EXPECT_EQ(run.moves, run.stuck ? 5 : 4) << seed;
        stuck += run.stuck ? 1 : 0;
    }
    EXPECT_GT(stuck, 50);
    EXPECT_LT(stuck, 150);
}

TEST(PlayerBot, StuckWithoutAnAdHoleLosesTheLayer)
{
    const BotMeasure measure = PlayerBot(TrapTwoDeep(false), {0.0, 0.0}).Measure(400, 3);
    EXPECT_GT(measure.stuckRate, 0.3);
    EXPECT_DOUBLE_EQ(measure.lostRate, measure.stuckRate);
}

TEST(PlayerBot, ALevelIsStuckWhenAnyOfItsLayersIs)
{
    MapClass level;
    level.layers.resize(2);
    level.layers[0].mapItems = {InRow(R, ""), InRow(B, R), InRow(R, B)}; // no way to go wrong
    level.layers[1].mapItems = TrapTwoDeep(true);
    const BotMeasure calm = PlayerBot(level.layers[0].mapItems, {0.0, 0.0}).Measure(1000, 5);
    const BotMeasure whole = MeasureLevel(level, Config::GameModel::Normal, 1000, 5, {0.0, 0.0});
    EXPECT_EQ(calm.stuckRate, 0.0);
    EXPECT_NEAR(whole.stuckRate, 0.5, 0.06);
    EXPECT_NEAR(whole.moves, 2 + 4.5, 0.1);
}

// Two red screws for one free red hole, in green holes: moving either frees a green hole the
// green screw takes. The one at x 0 also uncovers the screw at x 1, which a blue hole would
// take if it is blue: only a bot that peeks under the cover prefers it.
std::vector<MapItem> CoverBesideOneChoice(const std::string& covered)
{
    return {Cell{0, 0, G, R}, Covered(Cell{1, 0, R, covered}), Cell{3, 0, G, R}, Cell{5, 0, R, ""}, Cell{6, 0, B, ""},
            Cell{8, 0, Y, G}};
}

TEST(PlayerBot, NeverWeighsAMoveByTheColourUnderACover)
{
    for (const BotStyle style : {BotStyle{0.0, 0.0}, BotStyle{1.0, 0.0}}) {
        int besideFirst = 0;
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            const BotRun blue = PlayerBot(CoverBesideOneChoice(B), style).Play(seed);
            const BotRun yellow = PlayerBot(CoverBesideOneChoice(Y), style).Play(seed);
            ASSERT_FALSE(blue.path.empty());
            ASSERT_FALSE(yellow.path.empty());
            // Up to the move that lifts the cover the two boards look the same to a player.
            EXPECT_EQ(blue.path.front(), yellow.path.front()) << "seed " << seed;
            besideFirst += blue.path.front().first == 0 ? 1 : 0;
        }
        EXPECT_GT(besideFirst, 60) << "the two red screws look alike: either may go first";
        EXPECT_LT(besideFirst, 140) << "a bot that knows the blue screw is there always frees it";
    }
}

// Plays the bot's path by the board's rule of a move and tells whether every move was allowed.
bool LegalPath(std::vector<MapItem> cells, const std::vector<std::pair<int, int>>& path)
{
    BoardRules::OpenSatisfiedLocks(cells);
    for (const auto& [from, to] : path) {
        if (!BoardRules::CanLift(cells[from]) || !BoardRules::Takes(cells[to], cells[from])) {
            return false;
        }
        BoardRules::Move(cells, static_cast<std::size_t>(from), static_cast<std::size_t>(to));
    }
    return true;
}

TEST(PlayerBot, PlaysHeldScrewsByTheRules)
{
    struct Case {
        const char* what;
        std::vector<MapItem> cells;
        bool cleared; // in every play
        bool stuck;   // in every play
    };
    const std::vector<Case> cases{
        {"the frozen screw waits for one placement",
         {Cell{0, 0, R, ""}, Cell{1, 0, R, B}, Frozen(Cell{2, 0, B, R}, 1), Cell{4, 0, Y, ""}, Cell{5, 0, G, Y},
          Cell{6, 0, G, ""}},
         true,
         false},
        {"stuck on ice, the ad hole's landing thaws it",
         {Cell{0, 0, R, ""}, Cell{1, 0, R, B}, Frozen(Cell{2, 0, B, R}, 1), Cell{4, 0, "", "", 1}},
         true,
         true},
        {"a cover nothing beside it lifts, without an ad hole",
         {Cell{0, 0, R, ""}, Cell{3, 0, Y, R}, Covered(Cell{5, 0, R, Y}), Cell{7, 0, B, ""}},
         false,
         true},
        {"a padlocked hole opens when the last blue screw is home",
         {Cell{0, 0, B, ""}, Padlocked(Cell{1, 0, Y, ""}, B), Cell{2, 0, R, B}, Cell{3, 0, R, Y}},
         true,
         false},
        {"ice, cover and padlock in one row",
         {Cell{0, 0, R, ""}, Cell{1, 0, Y, R}, Covered(Cell{2, 0, R, Y}), Frozen(Cell{3, 0, B, R}, 1),
          Padlocked(Cell{5, 0, Y, ""}, R), Cell{6, 0, R, B}, Cell{7, 0, B, Y}, Cell{9, 0, "", "", 1}},
         true,
         false},
    };
    for (const Case& c : cases) {
        const PlayerBot bot(c.cells, {0.5, 0.5});
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            const BotRun run = bot.Play(seed);
            EXPECT_TRUE(LegalPath(c.cells, run.path)) << c.what << ", seed " << seed;
            EXPECT_EQ(run.cleared, c.cleared) << c.what << ", seed " << seed;
            EXPECT_EQ(run.stuck, c.stuck) << c.what << ", seed " << seed;
        }
    }
}

TEST(DifficultyChart, BarsAreAsTallAsTheStuckRate)
{
    const Pixels chart = DrawDifficultyChart({0.0, 0.5, 1.0});
    auto column = [&](int bar) {
        int filled = 0;
        for (int y = 0; y < chart.height; ++y) {
            const auto& p = chart.At(8 + bar * 4, y);
            filled += (p[2] > 150 && p[0] < 200) ? 1 : 0; // the blues of the bars
        }
        return filled;
    };
    EXPECT_EQ(column(0), 0);
    EXPECT_EQ(column(1), 100);
    EXPECT_EQ(column(2), 200);
}

TEST(DifficultyChart, MarksTheCarelessPlayerAtItsHeightAcrossTheBar)
{
    const Pixels chart = DrawDifficultyChart({0.25, 0.25}, {0.75, 0.5});
    auto orangeRows = [&](int bar) {
        std::vector<int> rows;
        for (int y = 0; y < chart.height; ++y) {
            const auto& p = chart.At(8 + bar * 4 + 1, y);
            if (p[0] > 200 && p[2] < 60) {
                rows.push_back(y);
            }
        }
        return rows;
    };
    EXPECT_EQ(orangeRows(0), (std::vector<int>{157, 158}));
    EXPECT_EQ(orangeRows(1), (std::vector<int>{107, 108}));
}

} // namespace
} // namespace tw::levels
