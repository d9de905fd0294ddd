/*
 * Plays out situations at the edge of normal play: a tap while a layer is leaving, parts with
 * nothing to solve, and level files too large or malformed to show. The first two depend on
 * timing, so the engine is stepped by set amounts to reach a given moment. The last goes through
 * InitMap alone, which must refuse the file and say why in a single log line.
 */
#include "BoardFixture.h"

#include "tests/platform/LogCapture.h"

using namespace tw;
using namespace tw::test;

namespace {
// One step at 60 frames a second, added where an event must have been handled and not just be due.
constexpr double Frame = 1.0 / 60;
}

TEST_F(BoardTest, AFreeHoleTappedWhileTheLayerClearsIsNotReadAfterItsPieceIsGone)
{
    WriteLevel("normal_1", LevelJson(3, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}, {2, 0, B, ""}}),
                                            LayerJson({{0, 0, B, R}, {1, 0, R, ""}})}));
    Open(Config::GameModel::Normal, 1);
    Move(0, 0, 1, 0);                  // the layer's last screw: 0.4 s of flight
    Engine::Get().StepSeconds(0.4 + 0.1); // landed; the end check is waiting
    // The tap falls between the landing and the clearing, so the selection points at a piece that
    // is about to be destroyed with its layer.
    board->ClickItem(At(2, 0), false); // a free hole becomes the selection
    Engine::Get().StepSeconds(0.3 + 0.5 + 0.8 + Frame); // the layer flies off and the next one is ready
    // Asserted, as the checks below mean something only once the second layer is the one in play.
    ASSERT_EQ(board->nowLayerIndex, 1);
    ASSERT_TRUE(board->isReady);
    EXPECT_FALSE(board->cacheScrew) << "the selection left with its layer";
    board->ClickItem(At(0, 0), false); // once read the freed piece
    EXPECT_EQ(board->cacheScrew, At(0, 0)->screwItem);
}

TEST_F(BoardTest, ALayerOrGroupWithNothingToDoIsClearedAfterItsBuild)
{
    // Layer 0 is all solved, layer 1 has no cell at all: both would wait for the timer forever.
    WriteLevel("normal_1", LevelJson(2, 1, {LayerJson({{0, 0, R, R}, {1, 0, B, B}}), LayerJson({}),
                                            LayerJson({{0, 0, B, R}, {1, 0, R, ""}})}));
    ASSERT_TRUE(board->InitMap(Config::GameModel::Normal, 1));
    board->CreateNormal();
    // No tap is made: the two empty-handed layers have to clear by themselves, one after the
    // other, and play must stop at the third, which has one screw to move.
    Engine::Get().StepSeconds(6);
    EXPECT_EQ(board->nowLayerIndex, 2);
    EXPECT_TRUE(board->isReady);
    EXPECT_EQ(board->needmatch, 1);
    EXPECT_EQ(complete->shows, 0);

    WriteLevel("normal_2", LevelJson(2, 1, {LayerJson({{0, 0, R, R}, {1, 0, B, B}})}));
    ASSERT_TRUE(board->InitMap(Config::GameModel::Normal, 2));
    board->CreateNormal();
    Engine::Get().StepSeconds(3);
    EXPECT_EQ(complete->shows, 1) << "a level whose only layer is solved is won";

    // Group 1 has a solved red screw and a free blue hole without a blue screw. A free hole is not
    // a misplaced screw, so the group has nothing to wait for.
    WriteLevel("puzzle_1", LevelJson(2, 2, {LayerJson({{0, 0, R, R, 0, 1}, {1, 0, B, "", 0, 1},
                                                       {0, 1, B, R, 0, 2}, {1, 1, R, "", 0, 2}})}));
    Open(Config::GameModel::Puzzle, 1);
    Engine::Get().StepSeconds(3);
    EXPECT_EQ(board->GetNowGroup(), 2) << "a group with no misplaced screw moves on";
}

TEST_F(BoardTest, ALevelTooLargeToShowIsRefusedLikeAnUnusableFile)
{
    // Writes a full square of free holes by hand; the comma goes before each cell except the
    // first, while the text is still empty.
    auto grid = [](int side) {
        std::string cells;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                cells += (cells.empty() ? "" : ",") + std::string("{\"x\":") + std::to_string(x) +
                         ",\"y\":" + std::to_string(y) + ",\"hole\":\"#D55E00\",\"key\":\"\"}";
            }
        }
        return "{\"xCount\":" + std::to_string(side) + ",\"yCount\":" + std::to_string(side) +
               ",\"layers\":[{\"mapItems\":[" + cells + "]}]}";
    };
    struct Case {
        std::string json;
        const char* reason;
    };
    // The second file declares a grid of 2 x 1 and is still refused for its cell at (70,0): the
    // cells are checked as well as the declared size. The last one nests 100,000 arrays, which the
    // depth limit must stop before the reader goes that deep.
    const Case cases[] = {
        {grid(300), "a grid of 300 x 300, beyond 64 x 64"},
        {LevelJson(2, 1, {LayerJson({{70, 0, R, ""}})}), "layer 0 has a cell at (70,0), off a 64 x 64 board"},
        {LevelJson(2, 1, {LayerJson({{0, -1, R, ""}})}), "layer 0 has a cell at (0,-1)"},
        {"{\"xCount\":2,\"yCount\":1,\"layers\":[]}", "no layers"},
        {"{\"layers\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}", "nested deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        WriteLevel("normal_9", c.json);
        LogCapture log;
        EXPECT_FALSE(board->InitMap(Config::GameModel::Normal, 9));
        EXPECT_FALSE(board->isGameing);
        // Exactly one line: a refused file must not set off further messages, and the check below
        // can rely on index 0.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(c.reason), std::string::npos) << log.lines[0];
    }
    // The limit itself is allowed: 64 x 64 makes 4096 cells, and the rule refuses only what goes
    // beyond.
    WriteLevel("normal_9", grid(64));
    EXPECT_TRUE(board->InitMap(Config::GameModel::Normal, 9)) << "64 x 64 is still played";
}
