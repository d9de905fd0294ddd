/*
 * Checks how pieces are drawn through a level: dark and small in waiting layers, hidden when they
 * overhang the plate, and solid pixels once a puzzle group is finished. Each test writes a small
 * level, opens it, plays moves and reads colour, scale or active state straight from the pieces.
 * Settle is used where the end state matters, while stepping by frames or fractions of a second
 * catches states that pass, such as the reveal before the win dialog. Cells lie 2 units apart in
 * the extents used here.
 */
#include "BoardFixture.h"

#include "src/board/BoardFraming.h"
#include "src/board/PlateCulling.h"

using namespace tw;
using namespace tw::test;

namespace {

// A string that does not parse becomes white instead of stopping the test.
Color Parsed(const char* html) { return ParseHtmlColor(html).value_or(Color::White()); }

// Runs from 0 to 3 and leaves alpha out, so a piece that is merely more transparent does not count
// as darker.
float Brightness(Color c) { return c.r + c.g + c.b; }

// A cell's piece as drawn: its hole's tint and its size.
struct Look {
    Color hole;
    float scale;
};

// Reads only the x scale, which stands for the whole size.
Look LookOf(const MapBlocks& block) { return {block.screwItem->holeSR->color(), block.trans->localScale().x}; }

} // namespace

// Hidden layers used to show at 60 % opacity in their full colours and size, interleaved with
// the layer in play: only the screws' crosses told which pieces could be played.
TEST_F(BoardTest, HiddenLayersAreDrawnDarkAndSmallUntilTheirTurn)
{
    // Layer 1 swaps the hole colours of layers 0 and 2, so a piece showing a neighbouring layer's
    // colour is noticed.
    WriteLevel("normal_1",
               LevelJson(2, 1,
                         {LayerJson({{0, 0, B, R}, {1, 0, R, ""}}), LayerJson({{0, 0, R, B}, {1, 0, B, ""}}),
                          LayerJson({{0, 0, B, R}, {1, 0, R, ""}})}));
    Open(Config::GameModel::Normal, 1);
    const Look inPlay = LookOf(*board->layers[0].Find(0)->Find("0_0")->get());
    for (std::size_t layer : {1u, 2u}) {
        const Look hidden = LookOf(*board->layers[layer].Find(0)->Find("0_0")->get());
        // The expected colour follows the layer: the hole at 0,0 is red in layer 1 and blue in
        // layer 2.
        EXPECT_LT(Brightness(hidden.hole), 0.4f * Brightness(Parsed(layer == 1 ? R : B))) << "layer " << layer;
        EXPECT_LT(hidden.scale, 0.8f * inPlay.scale) << "layer " << layer;
    }
    EXPECT_EQ(inPlay.hole, Parsed(B));
    EXPECT_EQ(inPlay.scale, 1);

    Move(0, 0, 1, 0);
    Settle();
    ASSERT_EQ(board->nowLayerIndex, 1);
    // At now finds layer 1's piece, since that layer has come into play.
    const Look risen = LookOf(*At(0, 0));
    EXPECT_EQ(risen.hole, Parsed(R)) << "the layer in play wears its own colours again";
    EXPECT_EQ(risen.scale, 1);
    // Layer 2 must still be dark: clearing one layer brings up just the next.
    EXPECT_LT(Brightness(LookOf(*board->layers[2].Find(0)->Find("0_0")->get()).hole), 0.4f * Brightness(Parsed(B)));
}

TEST_F(BoardTest, WhatIsNotInPlayIsDrawnOnlyWhollyInsideThePlate)
{
    // Layer 1 sits half a cell up and right of layer 0, so its far corner sticks out.
    WriteLevel("normal_1",
               LevelJson(3, 3,
                         {LayerJson({{0, 0, B, R}, {1, 0, R, ""}, {2, 0, R, R}, {0, 2, R, R}, {2, 2, R, R}}),
                          LayerJson({{0, 0, R, B}, {1, 1, B, ""}, {2, 2, B, B}})}));
    Open(Config::GameModel::Normal, 1);
    // The plate: layer 0's cell centres (0..4 on both axes) and 1.5 units around them.
    KeepInsidePlate(*board, {-1.5f, 5.5f, -1.5f, 5.5f});
    struct Case {
        int layer, x, y;
        bool drawn;
    };
    for (Case c :
         {Case{1, 0, 0, true}, Case{1, 1, 1, true}, Case{1, 2, 2, false}, Case{0, 0, 0, true}, Case{0, 2, 2, true}}) {
        const MapBlocks* block =
            board->layers[static_cast<std::size_t>(c.layer)].Find(0)->Find(BlockKey(c.x, c.y))->get();
        EXPECT_EQ(block->obj->activeSelf(), c.drawn) << "layer " << c.layer << " cell " << c.x << "," << c.y;
    }
    // This plate lies clear of both layers, yet layer 0 must stay visible because it is being
    // played.
    KeepInsidePlate(*board, {10, 11, 10, 11});
    EXPECT_TRUE(At(0, 0)->obj->activeSelf()) << "the layer in play is drawn wherever the plate is";
    // A plate around everything shows that hiding is undone when the bounds change.
    KeepInsidePlate(*board, {-10, 10, -10, 10});
    EXPECT_TRUE(board->layers[1].Find(0)->Find("2_2")->get()->obj->activeSelf()) << "drawn again once inside";
}

// Finished groups used to stay as half-faded pieces.
TEST_F(BoardTest, FinishedPuzzleGroupsBecomeSolidPixelsOfTheirHoleColour)
{
    // Group 1 needs two moves, 0 to 1 and 3 to 2, and also holds an ad hole. Group 2 is there so
    // that clearing group 1 finishes a group without winning the level.
    WriteLevel("puzzle_1", LevelJson(5, 2,
                                     {LayerJson({{0, 0, B, R, 0, 1},
                                                 {1, 0, R, "", 0, 1},
                                                 {2, 0, B, "", 0, 1},
                                                 {3, 0, R, B, 0, 1},
                                                 {4, 0, "", "", 1, 1},
                                                 {0, 1, B, R, 0, 2},
                                                 {1, 1, R, "", 0, 2}})}));
    Open(Config::GameModel::Puzzle, 1);
    // The second screw lands while the first move's end check is already clearing the group, so
    // its landing turn ends after the group has become pixels.
    Move(0, 0, 1, 0);
    // Settling here instead would let the first move's end check run out, and the overlap with the
    // second landing would be lost.
    Engine::Get().StepSeconds(0.6);
    Move(3, 0, 2, 0);
    Settle();
    ASSERT_EQ(board->GetNowGroup(), 2);
    // Leaves time for the late landing turn to end, so anything it wrongly restores on a pixel
    // would show.
    Engine::Get().StepSeconds(0.5);
    // Find takes the group number written in the level, not a position in the list.
    const BlockMap& finished = *board->GetMapLayer()->Find(1);
    for (const char* key : {"0_0", "1_0", "2_0", "3_0"}) {
        const ScrewItem& piece = *finished.Find(key)->get()->screwItem;
        SCOPED_TRACE(key);
        EXPECT_FALSE(piece.keyTrans->gameObject().activeSelf()) << "no screw on a pixel";
        const bool blue = key == std::string("0_0") || key == std::string("2_0");
        EXPECT_EQ(piece.holeSR->color(), Parsed(blue ? B : R).WithAlpha(1));
        const Sprite& pixel = *piece.holeSR->sprite();
        // Pixels divided by pixels per unit give the width in world units; matching the pitch lets
        // neighbouring pixels meet without gaps.
        EXPECT_NEAR(pixel.width / pixel.pixelsPerUnit, board->size, 1e-4) << "as wide as the cell pitch";
        EXPECT_NEAR(pixel.height / pixel.pixelsPerUnit, board->size, 1e-4);
        EXPECT_FALSE(piece.canAction);
    }
    EXPECT_FALSE(finished.Find("4_0")->get()->obj->activeSelf()) << "a finished group's ad hole is gone";
}

// The last group used to give way to the win dialog at once, the picture never shown whole.
TEST_F(BoardTest, SolvingAPuzzleRevealsItsWholePictureBeforeTheWinDialog)
{
    // Group 1 fills rows 0 and 1, group 2 rows 4 and 5. At 2 units a row, group 2 alone starts at
    // y 8, and the whole picture spans 0 to 10.
    WriteLevel("puzzle_1", LevelJson(2, 6,
                                     {LayerJson({{0, 0, B, R, 0, 1},
                                                 {1, 0, R, "", 0, 1},
                                                 {0, 1, R, R, 0, 1},
                                                 {0, 4, B, R, 0, 2},
                                                 {1, 4, R, "", 0, 2},
                                                 {1, 5, B, B, 0, 2}})}));
    Open(Config::GameModel::Puzzle, 1);
    auto* framing = board->gameObject().GetComponent<BoardFraming>();
    ASSERT_NE(framing, nullptr);
    Move(0, 0, 1, 0);
    Settle();
    ASSERT_EQ(board->GetNowGroup(), 2);
    EXPECT_EQ(framing->PlayExtent()->minY, 8) << "the group in play alone is framed";

    Move(0, 4, 1, 4);
    bool shownWhole = false;
    // Goes frame by frame because the wide view must be seen before the dialog; the limit of 600
    // ends the loop if no dialog comes.
    for (int frame = 0; frame < 600 && complete->shows == 0; ++frame) {
        Engine::Get().Step();
        std::optional<LayerExtent> extent = framing->PlayExtent();
        // The dialog count is read again after the step, since that very step may have opened it.
        shownWhole = shownWhole || (extent && extent->minY == 0 && extent->maxY == 10 && complete->shows == 0);
    }
    ASSERT_EQ(complete->shows, 1);
    EXPECT_TRUE(shownWhole) << "the view widened to every group before the dialog";
    EXPECT_EQ(Prefs::Instance().GetString("ipuzzle"), R"({"puzzles":[{"id":0,"g":0,"cp":true}]})");
    for (const auto& [g, group] : *board->GetMapLayer()) {
        for (const auto& [key, block] : group) {
            SCOPED_TRACE("group " + std::to_string(g) + " cell " + key);
            EXPECT_FALSE(block->screwItem->keyTrans->gameObject().activeSelf()) << "every cell is a pixel";
            EXPECT_EQ(block->trans->localScale(), Vec3::One()) << "and the reveal has settled";
        }
    }
}

TEST_F(BoardTest, APauseDuringThePictureRevealHoldsTheWinDialogBackUntilPlayResumes)
{
    // With a single group, its clearing move leads straight to the reveal.
    WriteLevel("puzzle_1", LevelJson(2, 1, {LayerJson({{0, 0, B, R, 0, 1}, {1, 0, R, "", 0, 1}})}));
    Open(Config::GameModel::Puzzle, 1);
    Move(0, 0, 1, 0);
    for (int frame = 0; frame < 600 && !board->isRevealing; ++frame) {
        Engine::Get().Step();
    }
    ASSERT_TRUE(board->isRevealing);
    board->Pause(PauseReason::Settings);
    Engine::Get().StepSeconds(3);
    EXPECT_EQ(complete->shows, 0) << "not over the pause dialog";
    board->Resume(PauseReason::Settings);
    // So short a wait is enough because the dialog was merely held back; the reveal does not start
    // over on resume.
    Engine::Get().StepSeconds(0.1);
    EXPECT_EQ(complete->shows, 1);
}
