/*
 * Plays levels to their end to check what is saved, which dialog opens and what is left on the
 * board. Progress is read back from Prefs as stored text, so the exact JSON is part of the check.
 * A normal level stores its number, a puzzle the position of its next group, and both must be up
 * to date by the time the win is shown.
 */
#include "BoardFixture.h"

#include "engine/core/Random.h"

using namespace tw;
using namespace tw::test;

TEST_F(BoardTest, WinningTheLastLayerStoresTheLevelBeforeTheDialogOpens)
{
    WriteLevel("normal_7", LevelJson(2, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}})}));
    // Stays -1 if the dialog never opens, which cannot be taken for a level number.
    int levelWhenShown = -1;
    // Reads the level at the moment the dialog opens; a check after Settle could not tell a late
    // store from an early one.
    complete->onShow = [&] { levelWhenShown = DataCenter::instance->level; };
    Open(Config::GameModel::Normal, 7);
    Move(0, 0, 1, 0);
    Settle();
    EXPECT_EQ(complete->shows, 1);
    EXPECT_EQ(levelWhenShown, 7);
    EXPECT_EQ(Prefs::Instance().GetInt("level"), 7);
}

TEST_F(BoardTest, PuzzleSavesItsGroupPositionAndCompletionStoresZeroAndDone)
{
    // The groups are numbered 1, 2 and 4: the gap shows that the board goes through the groups
    // present and does not add one to the number.
    WriteLevel("puzzle_2", LevelJson(2, 3, {LayerJson({{0, 0, B, R, 0, 1}, {1, 0, R, "", 0, 1},
                                                       {0, 1, B, R, 0, 2}, {1, 1, R, "", 0, 2},
                                                       {0, 2, B, R, 0, 4}, {1, 2, R, "", 0, 4}})}));
    Open(Config::GameModel::Puzzle, 2);
    Move(0, 0, 1, 0);
    Settle();
    EXPECT_EQ(board->nowGroupIndex, 1);
    Move(0, 1, 1, 1);
    Settle();
    // The saved g is a position counted from 0, so 2 means the third group, here number 4. The id
    // counts from 0 as well: puzzle 2 is id 1.
    EXPECT_EQ(Prefs::Instance().GetString("ipuzzle"), R"({"puzzles":[{"id":1,"g":2,"cp":false}]})");
    EXPECT_EQ(complete->shows, 0);
    Move(0, 2, 1, 2);
    Settle();
    // Completion puts the position back to 0 and sets cp, so the finished puzzle would start from
    // its first group.
    EXPECT_EQ(Prefs::Instance().GetString("ipuzzle"), R"({"puzzles":[{"id":1,"g":0,"cp":true}]})");
    EXPECT_EQ(complete->shows, 1);
}

TEST_F(BoardTest, ReplayingAPuzzleStartsAgainFromItsFirstGroup)
{
    WriteLevel("puzzle_1", LevelJson(2, 3, {LayerJson({{0, 0, B, R, 0, 1}, {1, 0, R, "", 0, 1},
                                                       {0, 1, B, R, 0, 2}, {1, 1, R, "", 0, 2},
                                                       {0, 2, B, R, 0, 3}, {1, 2, R, "", 0, 3}})}));
    Prefs::Instance().SetString("ipuzzle", R"({"puzzles":[{"id":0,"g":2,"cp":false}]})");
    // Reads the progress set just above; the order matters, because the board has to open at the
    // third group for the replay to have something to undo.
    DataCenter::Init();
    Open(Config::GameModel::Puzzle, 1);
    Settle();
    board->Replay();
    Settle();
    // GetNowGroup gives the group's own number, 1, while the saved g is its position, 0.
    EXPECT_EQ(board->GetNowGroup(), 1);
    EXPECT_EQ(board->needDealLists, (std::vector<std::string>{"0_0", "1_0"}));
    EXPECT_EQ(Prefs::Instance().GetString("ipuzzle"), R"({"puzzles":[{"id":0,"g":0,"cp":false}]})");
}

// reviewCount is the number of revives left: the first call uses the only one, so the second has
// to go to the fail dialog.
TEST_F(BoardTest, OneReviveThenTheFailDialog)
{
    WriteLevel("normal_1", LevelJson(2, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}})}));
    Open(Config::GameModel::Normal, 1);
    EXPECT_EQ(board->reviewCount, 1);
    board->ShowReview();
    EXPECT_EQ(revive->shows, 1);
    EXPECT_EQ(fail->shows, 0);
    board->ShowReview();
    EXPECT_EQ(revive->shows, 1);
    EXPECT_EQ(fail->shows, 1);
}

// Pieces of the won layer used to fly a random short way and stay there, beside the dialog.
TEST_F(BoardTest, AWonLevelsLastLayerLeavesNoPieceOnTheBoardWhateverTheSeed)
{
    WriteLevel("normal_7", LevelJson(4, 2,
                                     {LayerJson({{0, 0, B, R},
                                                 {1, 0, R, ""},
                                                 {2, 0, B, B},
                                                 {3, 0, R, R},
                                                 {0, 1, B, B},
                                                 {1, 1, R, R},
                                                 {2, 1, B, B},
                                                 {3, 1, R, R}})}));
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Random::InitState(seed);
        Open(Config::GameModel::Normal, 7);
        // Weak references, since the pieces are expected to be destroyed while the list still
        // names them.
        std::vector<WeakRef<GameObject>> pieces;
        for (auto& [g, group] : *board->GetMapLayer()) {
            for (auto& [key, block] : group) {
                pieces.emplace_back(block->obj);
            }
        }
        Move(0, 0, 1, 0);
        Settle();
        // The dialog is not reset between rounds, so its count grows with the seed: 1 after the
        // first, 12 after the last.
        ASSERT_EQ(complete->shows, static_cast<int>(seed));
        // The flight takes 0.5 s, as a cleared layer's does.
        Engine::Get().StepSeconds(0.8);
        for (auto& piece : pieces) {
            // A piece already marked for destruction counts as gone, even if its object has not
            // been released yet.
            EXPECT_FALSE(piece && !piece->IsDestroying()) << "a piece of the won layer is still on the board";
        }
    }
}
