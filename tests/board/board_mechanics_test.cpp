// Frozen, covered and padlocked screws on the live board: taps, the aids and the end check.
#include "BoardFixture.h"

#include "tests/platform/LogCapture.h"

#include <algorithm>

using namespace tw;
using namespace tw::test;

namespace {

// One move as two cells: where the screw is lifted, then the hole it is meant for.
struct Step {
    int fromX, fromY, toX, toY;
};

// A level, the moves made on it, and what one cell and the out-of-moves notice show after.
struct MechanicCase {
    const char* name;
    std::vector<Cell> cells;
    std::vector<Step> moves;
    // The cell looked at once every move has settled; ice, hidden and lock below are what it must
    // hold by then.
    int x, y;
    int ice;
    bool hidden;
    std::string lock;
    // Compared with the notice on host.normal, so the cases of this table have to run in Normal
    // mode.
    bool noMovesLeft;
};

// BoardTest already brings the gtest base class, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class MechanicMovesTest : public BoardTest, public ::testing::WithParamInterface<MechanicCase> {};

// Plays the moves on the live board and reads the result back from the cell's record. SettleTest
// checks the same mechanics on bare records; here the board has to apply them and raise or hold
// back the notice.
TEST_P(MechanicMovesTest, MovesSettleTheMechanicsOfTheLayer)
{
    const MechanicCase& c = GetParam();
    WriteLevel("normal_1", LevelJson(8, 3, {LayerJson(c.cells)}));
    Open(Config::GameModel::Normal, 1);
    for (const Step& s : c.moves) {
        Move(s.fromX, s.fromY, s.toX, s.toY);
        // Taps made during a flight are ignored, so a move must settle before the next one starts,
        // and the last one before the cell is read.
        Settle();
    }
    const MapItem& cell = *At(c.x, c.y)->mapItem;
    EXPECT_EQ(cell.ice, c.ice);
    EXPECT_EQ(cell.hidden, c.hidden);
    EXPECT_EQ(cell.lock, c.lock);
    EXPECT_EQ(host.normal.isMoveOutShow, c.noMovesLeft);
}

// In every level: a red screw at (0,0) with its free red hole at (1,0), and a blue screw at
// (2,0) with its free blue hole at (3,0): two placements to make.
const std::vector<Cell> TwoMoves{{0, 0, B, R}, {1, 0, R, ""}, {2, 0, G, B}, {3, 0, B, ""}, {2, 1, G, G}};

// Builds on a copy, so TwoMoves stays the same for every row. The extra cells must use coordinates
// the five base cells leave free, since At looks a cell up by its coordinates.
std::vector<Cell> With(std::vector<Cell> extra)
{
    std::vector<Cell> cells = TwoMoves;
    cells.insert(cells.end(), extra.begin(), extra.end());
    return cells;
}

// The last row, traced: the red screw goes home to (1,0). The green screw at (5,0) needs the hole
// at (6,0), which has a yellow padlock. The yellow screw at (7,0) needs the hole at (5,0), which
// the green one fills. The blue hole at (0,0) is free, but the only blue screw is home at (7,1).
// Nothing can move, so the notice must show. In the first row the ice goes from 2 to 1 and the
// blue screw still has its move, so no notice is due.
INSTANTIATE_TEST_SUITE_P(
    Layers, MechanicMovesTest,
    ::testing::Values(
        MechanicCase{"OnePlacementLeavesOneOfTwoIce",
                     With({Frozen({5, 0, Y, G}, 2), {6, 0, G, ""}}),
                     {{0, 0, 1, 0}},
                     5,
                     0,
                     1,
                     false,
                     "",
                     false},
        MechanicCase{"TwoPlacementsThawATwoIce",
                     With({Frozen({5, 0, Y, G}, 2), {6, 0, G, ""}}),
                     {{0, 0, 1, 0}, {2, 0, 3, 0}},
                     5,
                     0,
                     0,
                     false,
                     "",
                     false},
        MechanicCase{"AMoveBesideACoveredScrewUncoversIt",
                     With({Covered({0, 1, Y, G}), {6, 0, G, ""}}),
                     {{0, 0, 1, 0}},
                     0,
                     1,
                     0,
                     false,
                     "",
                     false},
        MechanicCase{"AMoveFromADiagonalNeighbourLeavesItCovered",
                     With({Covered({1, 1, Y, G}), {6, 0, G, ""}}),
                     {{0, 0, 1, 0}},
                     1,
                     1,
                     0,
                     true,
                     "",
                     false},
        MechanicCase{"TheLastRedScrewSolvedOpensTheRedLock",
                     With({{5, 0, R, R}, Padlocked({6, 0, G, ""}, R), {7, 0, Y, G}}),
                     {{0, 0, 1, 0}},
                     6,
                     0,
                     0,
                     false,
                     "",
                     false},
        MechanicCase{"ARedScrewStillAwayKeepsTheRedLock",
                     With({{5, 0, Y, R}, {6, 0, R, ""}, Padlocked({7, 0, G, ""}, R), {7, 1, Y, G}}),
                     {{0, 0, 1, 0}},
                     7,
                     0,
                     0,
                     false,
                     R,
                     false},
        MechanicCase{"OnlyAFrozenScrewLeftIsNoMoveLeft",
                     {{0, 0, B, R}, {1, 0, R, ""}, Frozen({5, 0, Y, G}, 3), {6, 0, G, ""}},
                     {{0, 0, 1, 0}},
                     5,
                     0,
                     2,
                     false,
                     "",
                     true},
        MechanicCase{"OnlyACoveredScrewLeftIsNoMoveLeft",
                     {{0, 0, B, R}, {1, 0, R, ""}, Covered({5, 0, Y, G}), {6, 0, G, ""}},
                     {{0, 0, 1, 0}},
                     5,
                     0,
                     0,
                     true,
                     "",
                     true},
        MechanicCase{
            "OnlyAPadlockedHoleLeftIsNoMoveLeft",
            {{0, 0, B, R}, {1, 0, R, ""}, {5, 0, Y, G}, Padlocked({6, 0, G, ""}, Y), {7, 0, G, Y}, {7, 1, B, B}},
            {{0, 0, 1, 0}},
            6,
            0,
            0,
            false,
            Y,
            true}),
    [](const auto& param) { return std::string(param.param.name); });

// A refused tap is not a move: the ice must stay at 2, where a landed screw would have taken it to
// 1.
TEST_F(BoardTest, ATapOnAFrozenScrewLiftsNothingAndKeepsTheSelection)
{
    WriteLevel("normal_1", LevelJson(4, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}, Frozen({2, 0, R, B}, 2)})}));
    Open(Config::GameModel::Normal, 1);
    board->ClickItem(At(2, 0), true);
    EXPECT_EQ(board->cacheScrew, nullptr) << "the frozen screw stays put";
    EXPECT_EQ(host.sounds.back(), "Button") << "the tap is answered";

    // The same tap again, now with a screw in hand. The frozen screw would normally replace the
    // selection, as another liftable screw does, so this shows that the refusal leaves the earlier
    // selection alone.
    board->ClickItem(At(0, 0), true);
    board->ClickItem(At(2, 0), true);
    EXPECT_EQ(board->cacheScrew, At(0, 0)->screwItem) << "the red screw stays lifted";
    EXPECT_EQ(At(2, 0)->mapItem->key, B);
    EXPECT_EQ(At(2, 0)->mapItem->ice, 2);
    EXPECT_FALSE(board->waitmoving);
}

TEST_F(BoardTest, APadlockedFreeHoleTakesNoScrewUntilItsColourIsHome)
{
    // The blue screw at (2,0) must reach its home at (3,0) before the red hole opens.
    WriteLevel("normal_1",
               LevelJson(4, 1, {LayerJson({{0, 0, B, R}, Padlocked({1, 0, R, ""}, B), {2, 0, R, B}, {3, 0, B, ""}})}));
    Open(Config::GameModel::Normal, 1);
    // The first tap lifts the red screw and the second is refused by the padlock, so the screw
    // stays selected although the colours match.
    Move(0, 0, 1, 0);
    EXPECT_EQ(At(1, 0)->mapItem->key, "");
    EXPECT_EQ(board->cacheScrew, At(0, 0)->screwItem);
    // Drops the red screw left in hand by the refused move, so the next move starts with nothing
    // selected.
    board->cacheScrew = nullptr;
    // This is the only blue screw of the layer; once it is home no blue screw is away, and the
    // blue padlock at (1,0) opens.
    Move(2, 0, 3, 0);
    Settle();
    EXPECT_EQ(At(1, 0)->mapItem->lock, "");
    Move(0, 0, 1, 0);
    Settle();
    EXPECT_EQ(At(1, 0)->mapItem->key, R);
}

// No move is made here: the only green screw is home in the level file, so no landing could open
// the lock later. The board has to check the locks as the layer comes up.
TEST_F(BoardTest, ALockWhoseColourStartsHomeIsOpenWhenTheLayerComesUp)
{
    WriteLevel("normal_1", LevelJson(3, 1, {LayerJson({{0, 0, B, R}, Padlocked({1, 0, R, ""}, G), {2, 0, G, G}})}));
    Open(Config::GameModel::Normal, 1);
    EXPECT_EQ(At(1, 0)->mapItem->lock, "");
}

TEST_F(BoardTest, ACoveredScrewCountsAsMisplacedAndItsSymbolStaysHidden)
{
    DataCenter::instance->isSymbolsOn = true;
    WriteLevel("normal_1",
               LevelJson(3, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}, Covered({2, 0, G, B}), {3, 0, B, ""}})}));
    Open(Config::GameModel::Normal, 1);
    // The red screw at (0,0) and the covered blue one at (2,0) make 2. A cover hides a screw from
    // the player, not from the count, so the layer cannot be cleared while one is left.
    EXPECT_EQ(board->needmatch, 2);
    EXPECT_FALSE(At(2, 0)->screwItem->keySymbolSR->enabled());
    // This screw shows that the symbols really are on; without it, the missing symbol on the
    // covered screw would prove nothing.
    EXPECT_TRUE(At(0, 0)->screwItem->keySymbolSR->enabled());
}

// Two screws in each other's holes, one of them held: the swap finds no pair.
struct HeldCase {
    const char* name;
    // Has to be a red hole with a blue screw at (1,0), the mirror of the cell at (0,0); otherwise
    // there would be no pair even without the hold.
    Cell held;
};

class SwapHeldTest : public BoardTest, public ::testing::WithParamInterface<HeldCase> {};

// The two screws would both go home in one swap if neither were held. The hold must stop that
// before anything is spent: the colours stay, the swap count stays at 1 and the player gets a tip.
TEST_P(SwapHeldTest, SwapNeverLiftsAHeldScrew)
{
    WriteLevel("normal_1", LevelJson(3, 1, {LayerJson({{0, 0, B, R}, GetParam().held, {2, 0, G, G}})}));
    DataCenter::instance->AddSwap(1);
    Open(Config::GameModel::Normal, 1);
    board->SwapTwo();
    Settle();
    EXPECT_EQ(At(0, 0)->mapItem->key, R);
    EXPECT_EQ(At(1, 0)->mapItem->key, B);
    EXPECT_EQ(DataCenter::instance->swap, 1) << "no swap is used";
    EXPECT_EQ(host.tips, std::vector<std::string>{"Nomatchingfound"});
}

// The padlock is red because the red screw at (0,0) is away from home, which keeps the lock shut
// when the layer comes up. In a colour with no screw away it would open at once and the pair would
// be free to swap.
INSTANTIATE_TEST_SUITE_P(Held, SwapHeldTest,
                         ::testing::Values(HeldCase{"Frozen", Frozen({1, 0, R, B}, 1)},
                                           HeldCase{"Covered", Covered({1, 0, R, B})},
                                           HeldCase{"Padlocked", Padlocked({1, 0, R, B}, R)}),
                         [](const auto& param) { return std::string(param.param.name); });

// A swap sends two screws home and each landing takes one off the ice: 2 - 2 = 0. Counting the
// swap as one move would leave 1.
TEST_F(BoardTest, ASwapLandsTwoScrewsAgainstTheIce)
{
    WriteLevel("normal_1",
               LevelJson(4, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, B}, Frozen({2, 0, Y, G}, 2), {3, 0, G, ""}})}));
    DataCenter::instance->AddSwap(1);
    Open(Config::GameModel::Normal, 1);
    board->SwapTwo();
    Settle();
    EXPECT_EQ(At(2, 0)->mapItem->ice, 0);
}

// The magnet (the automatic move) and the hint look only at moves the rules allow.
TEST_F(BoardTest, TheMagnetAndTheHintPassOverHeldScrewsAndPadlockedHoles)
{
    // In list order: a padlocked free red hole, a frozen red screw, then the move that is allowed.
    WriteLevel("normal_1", LevelJson(6, 1,
                                     {LayerJson({Padlocked({0, 0, R, ""}, B),
                                                 Frozen({1, 0, Y, R}, 3),
                                                 {2, 0, Y, ""},
                                                 {3, 0, R, ""},
                                                 {4, 0, B, R},
                                                 {5, 0, R, B}})}));
    Open(Config::GameModel::Normal, 1);
    // This search asks only for a free hole that can receive: the yellow one at (2,0) is the
    // answer although the layer has no yellow screw.
    EXPECT_EQ(board->GetHoleWithOutKey(), At(2, 0)) << "the padlocked hole is passed over";
    EXPECT_EQ(board->GetKeyByHoleColor(R), At(4, 0)) << "the frozen red screw is passed over";
    // No screw fits the yellow hole, so the search has to go on to the red one at (3,0), which the
    // screw at (4,0) can fill.
    ASSERT_TRUE(board->FindExchange(true));
    Settle();
    EXPECT_EQ(At(3, 0)->mapItem->key, R);
    EXPECT_EQ(At(4, 0)->mapItem->key, "");
    EXPECT_EQ(At(1, 0)->mapItem->key, R) << "the frozen screw never moves";
    EXPECT_EQ(At(1, 0)->mapItem->ice, 2) << "the magnet's move counts against the ice";
}

// The hint shows the move without making it: the view goes to the hole at (2,0) and the ring
// lights on the screw at (3,0), the one that belongs there.
TEST_F(BoardTest, TheHintRingsOnlyAMoveTheRulesAllow)
{
    // A padlocked red hole and a frozen red screw come first in list order.
    WriteLevel("normal_1", LevelJson(5, 1,
                                     {LayerJson({Padlocked({0, 0, R, ""}, B),
                                                 Frozen({1, 0, Y, R}, 3),
                                                 {2, 0, R, ""},
                                                 {3, 0, B, R},
                                                 {4, 0, R, B}})}));
    Open(Config::GameModel::Normal, 1);
    board->LookHoleWithoutKey(nullptr, nullptr);
    // Gives the view time to reach the hole before its position is compared.
    Engine::Get().StepSeconds(0.4 + 0.3);
    EXPECT_EQ(board->cameraTrans->position(), At(2, 0)->trans->position());
    EXPECT_TRUE(At(3, 0)->screwItem->hintSR->enabled());
    EXPECT_FALSE(At(0, 0)->screwItem->hintSR->enabled());
    EXPECT_FALSE(At(1, 0)->screwItem->hintSR->enabled());
}

// Ice needs a misplaced screw and (1,0) is a free hole; a cover needs one too and (2,0) is an ad
// hole. The level still opens, with both cells cleared of the mechanic they cannot carry.
TEST_F(BoardTest, AMechanicACellCannotCarryIsDroppedWithALogLine)
{
    // Must exist before Open, since the line is written while the level is being opened.
    LogCapture log;
    WriteLevel("normal_1",
               LevelJson(3, 1, {LayerJson({{0, 0, B, R}, Frozen({1, 0, R, ""}, 2), Covered({2, 0, "", "", 1})})}));
    Open(Config::GameModel::Normal, 1);
    EXPECT_EQ(At(1, 0)->mapItem->ice, 0);
    EXPECT_FALSE(At(2, 0)->mapItem->hidden);
    EXPECT_TRUE(log.Contains("1_0 has ice on a cell without a misplaced screw"));
}

} // namespace
