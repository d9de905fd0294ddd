/*
 * Checks what the board holds right after a level is opened: normalised colours, piece positions,
 * camera start and limits, the lists of cells still to solve, and the fading of layers and groups
 * out of play. Most tests write a small level, open it and compare the built pieces with the
 * loaded record or with figures worked out from the cells. The last ones feed in missing,
 * malformed or duplicate data and check the log as well as the board.
 */
#include "BoardFixture.h"

#include "engine/gfx/SpriteRenderer.h"
#include "tests/platform/LogCapture.h"

using namespace tw;
using namespace tw::test;

TEST(DealColorTest, OnlyTheThreeExactTextsAreReplaced)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // The whole text must match, case included, so lower-case d3d3d3 passes unchanged. #303030,
    // which black turns into, maps to itself, so a second pass leaves it alone.
    for (Case c : {Case{"#000000", "#303030"}, Case{"#18005D", "#0A46D2"}, Case{"#D3D3D3", "#B3B3B3"},
                   Case{"#d3d3d3", "#d3d3d3"}, Case{"#303030", "#303030"}, Case{"", ""}}) {
        EXPECT_EQ(MapManager::DealColor(c.in), c.out) << c.in;
    }
}

TEST_F(BoardTest, BuildNormalisesColoursIntoTheLoadedRecordAndBlanksAdHoles)
{
    // In order: a solved black screw, an ad hole given colours and marked unlocked, an ordinary
    // free hole marked locked, and a misplaced screw. Building must override what the file says
    // about the middle two.
    WriteLevel("normal_1", LevelJson(3, 1, {R"({"mapItems":[
        {"x":0,"y":0,"hole":"#000000","key":"#000000"},
        {"x":1,"y":0,"t":1,"hole":"#D55E00","key":"#D55E00","locked":false},
        {"x":2,"y":0,"hole":"#0072B2","key":"","locked":true},
        {"x":0,"y":1,"hole":"#0072B2","key":"#D55E00"}]})"})); // a misplaced screw keeps the layer in play
    Open(Config::GameModel::Normal, 1);

    MapBlocks* solved = At(0, 0);
    EXPECT_EQ(solved->mapItem->key, "#303030");
    EXPECT_EQ(solved->mapItem->hole, "#303030");
    // Hole and screw were normalised alike, so they still match and the piece stays solved.
    board->ClickItem(solved, false);
    EXPECT_EQ(board->cacheScrew, nullptr) << "a solved screw cannot be lifted";
    EXPECT_FALSE(solved->screwItem->keyAnimSR->enabled()) << "nor shows a turning part";
    const MapItem& loaded = board->mapClass.layers[0].mapItems[0];
    EXPECT_EQ(loaded.key, "#303030") << "normalised in the loaded record too";

    MapBlocks* ad = At(1, 0);
    EXPECT_TRUE(ad->mapItem->key.empty());
    EXPECT_TRUE(ad->mapItem->hole.empty());
    EXPECT_TRUE(ad->mapItem->locked);
    EXPECT_TRUE(board->mapClass.layers[0].mapItems[1].key.empty());
    EXPECT_TRUE(ad->screwItem->ads->activeSelf()) << "a locked ad hole shows its badge";
    EXPECT_EQ(ad->screwItem->holeSR->color(), Color::White());
    EXPECT_TRUE(ad->screwItem->canAction);

    MapBlocks* free = At(2, 0);
    EXPECT_FALSE(free->mapItem->locked) << "the file's locked flag is not used";
    free->mapItem->key = "#0072B2";
    EXPECT_TRUE(board->mapClass.layers[0].mapItems[2].key.empty()) << "moves change only the copy";
}

TEST_F(BoardTest, OddLayersSitHalfACellOffAndCameraLimitsSpanEveryPiece)
{
    // Cells are 2 units apart, and the odd layer is shifted by 1 on both axes: cell 1_1 of layer 1
    // lands at 2 * 1 + 1 = 3, with z 1. That hidden piece also sets the upper y limit of 3, as
    // layer 0 ends at 2.
    WriteLevel("normal_1", LevelJson(3, 2,
                                     {LayerJson({{0, 0, R, B}, {2, 1, B, ""}, {1, 0, B, R}}),
                                      LayerJson({{1, 1, R, ""}, {0, 0, R, R}})}));
    Open(Config::GameModel::Normal, 1);
    EXPECT_EQ(board->layers[0].Find(0)->Find("2_1")->get()->trans->localPosition(), (Vec3{4, 2, 0}));
    EXPECT_EQ(board->layers[1].Find(0)->Find("1_1")->get()->trans->localPosition(), (Vec3{3, 3, 1}));
    EXPECT_EQ(board->movex, (Vec2{0, 4}));
    EXPECT_EQ(board->movey, (Vec2{0, 3}));
    EXPECT_EQ(board->cameraTrans->position(), (Vec3{4, 2, 0})) << "the first free ordinary hole";
}

TEST_F(BoardTest, LayerFullOfScrewsStartsTheCameraAtTheOrigin)
{
    WriteLevel("normal_1", LevelJson(2, 1, {LayerJson({{0, 0, R, B}, {1, 0, B, R}})}));
    // Moves the camera away first, so that the origin can only be the result of opening the level.
    board->cameraTrans->SetPosition({7, 7, 0});
    Open(Config::GameModel::Normal, 1);
    EXPECT_EQ(board->cameraTrans->position(), Vec3::Zero());
}

TEST_F(BoardTest, DealListHoldsWhatNeedsPlayAndHiddenLayersFadeByDepth)
{
    WriteLevel("normal_1", LevelJson(4, 1,
                                     {LayerJson({{0, 0, R, R}, {1, 0, R, B}, {2, 0, B, ""}, {3, 0, "", "", 1}}),
                                      LayerJson({{0, 0, R, B}}), LayerJson({{0, 0, B, R}}),
                                      LayerJson({{0, 0, B, R}})}));
    Open(Config::GameModel::Normal, 1);
    EXPECT_EQ(board->needDealLists, (std::vector<std::string>{"1_0", "2_0", "3_0"}))
        << "an ad hole needs play though it adds nothing to needmatch";
    // Only the misplaced blue screw at 1 counts here. The screw solved from the start is not
    // credited as progress, so total less remaining begins at 0.
    EXPECT_EQ(board->needmatch, 1);
    EXPECT_EQ(board->needmatchTotal - board->needmatch, 0);

    struct Expect {
        int layer;
        float alpha;
    };
    // Pieces one layer down show at 0.6, two down at 0.2 and three down not at all, and none of
    // the three can be acted on.
    for (Expect e : {Expect{1, 0.6f}, Expect{2, 0.2f}, Expect{3, 0.0f}}) {
        ScrewItem* piece = board->layers[static_cast<std::size_t>(e.layer)].Find(0)->Find("0_0")->get()->screwItem.Get();
        EXPECT_NEAR(piece->holeSR->color().a, e.alpha, 1e-5) << "layer " << e.layer;
        EXPECT_NEAR(piece->keySR->color().a, e.alpha, 1e-5) << "layer " << e.layer;
        EXPECT_FALSE(piece->canAction) << "layer " << e.layer;
    }
}

TEST_F(BoardTest, PuzzleResumedAtGroupPositionTwoBuildsThatGroupAndFadesTheEarlierOnes)
{
    // Group numbers 3, 5, 9: the saved position 2 is the group numbered 9.
    WriteLevel("puzzle_1", LevelJson(3, 3, {LayerJson({{0, 0, R, R, 0, 3}, {1, 0, B, B, 0, 3}, {2, 0, "", "", 1, 3},
                                                       {0, 1, G, G, 0, 5}, {1, 1, R, R, 0, 5},
                                                       {0, 2, Y, B, 0, 9}, {1, 2, B, Y, 0, 9}, {2, 2, Y, "", 0, 9}})}));
    Prefs::Instance().SetString("ipuzzle", R"({"puzzles":[{"id":0,"g":2,"cp":false}]})");
    // SetUp has already loaded the saves, so progress written afterwards needs another Init to be
    // picked up.
    DataCenter::Init();
    Open(Config::GameModel::Puzzle, 1);
    Settle();

    EXPECT_EQ(board->nowGroupIndex, 2);
    EXPECT_EQ(board->GetNowGroup(), 9);
    EXPECT_EQ(board->needDealLists, (std::vector<std::string>{"0_2", "1_2", "2_2"}));
    EXPECT_EQ(board->needmatch, 2);
    LayerMap& layer = board->layers[0];
    ASSERT_NE(layer.Find(3), nullptr);
    EXPECT_EQ(layer.Find(3)->size(), 2u) << "finished groups are rebuilt without their ad hole";
    EXPECT_EQ(layer.Find(5)->size(), 2u);
    ScrewItem* faded = layer.Find(5)->Find("0_1")->get()->screwItem.Get();
    EXPECT_FALSE(faded->canAction);
    EXPECT_NEAR(faded->keySR->color().a, 0.5f, 1e-5);
    EXPECT_FALSE(faded->shadow->activeSelf());
}

TEST_F(BoardTest, UnusableLevelFilesAreNotOpened)
{
    // Nothing is written for normal_1, normal_2 does not parse, and normal_3 parses but has no
    // layer to build.
    WriteLevel("normal_2", "{not json");
    WriteLevel("normal_3", R"({"xCount":1,"yCount":1,"layers":[]})");
    struct Case {
        int index;
        const char* logged;
    };
    for (Case c : {Case{1, "maps/normal_1 not found"}, Case{2, "maps/normal_2 is unusable"},
                   Case{3, "maps/normal_3 is unusable (no layers)"}}) {
        // A new capture for each case keeps an earlier message from satisfying a later check.
        LogCapture log;
        EXPECT_FALSE(board->InitMap(Config::GameModel::Normal, c.index));
        EXPECT_TRUE(log.Contains(c.logged)) << c.index;
        EXPECT_FALSE(board->isGameing);
    }
}

TEST_F(BoardTest, DuplicateCellKeepsTheFirstAndSaysSo)
{
    WriteLevel("normal_1", LevelJson(2, 1, {LayerJson({{0, 0, R, B}, {0, 0, B, ""}, {1, 0, B, R}})}));
    LogCapture log;
    Open(Config::GameModel::Normal, 1);
    EXPECT_EQ(At(0, 0)->mapItem->hole, R);
    EXPECT_EQ(board->layers[0].Find(0)->size(), 2u);
    EXPECT_TRUE(log.Contains("cell 0_0 of layer 0 cannot be added"));
    // The refused cell had a piece of its own, so at least one more frame runs before the children
    // are counted.
    Settle();
    EXPECT_EQ(board->screwParent->childCount(), 2) << "the second piece is removed";
}
