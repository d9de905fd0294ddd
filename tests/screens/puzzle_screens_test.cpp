/*
 * Plays the puzzle screen and the puzzle gallery on a stepped engine, with level files written by
 * each test. The fixture adds both views to the common scene and lets the puzzle screen use that
 * scene's board. A test writes its files and progress first, then opens a view and steps time,
 * because the board and the gallery items are built over several frames. Results are read back as
 * picture pixels, label texts, active flags and stored progress. Files and item names count
 * puzzles from 1, while stored progress and the gallery's item list count from 0.
 */
#include "ScreenFixture.h"

#include "engine/input/Input.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/UIQuery.h"
#include "src/screens/level/GamePuzzleView.h"
#include "src/screens/level/PuzzlePicture.h"
#include "src/screens/level/PuzzlesView.h"
#include "tests/platform/LogCapture.h"
#include "tests/support/Cells.h"

using namespace tw;
using namespace tw::test;

namespace {

// Hole and screw colours are strings in the level format, so the same constants serve as level
// data and, once parsed, as expected pixels.
constexpr const char* Red = "#FF0000";
constexpr const char* Blue = "#0072B2";

// One layer of cells, each given its group.
std::string PuzzleJson(int xCount, int yCount, std::vector<Cell> cells)
{
    return LevelJson(xCount, yCount, {LayerJson(cells)});
}

// Two groups of one move each: a blue screw in a red hole beside a free blue hole.
std::string TwoGroups(int xCount = 4, int yCount = 2)
{
    // The size changes the grid alone: the four cells stay in the corner from (0,0) to (1,1). The
    // groups are numbered 1 and 3, so a test can tell a group's number from its place in the
    // order.
    return PuzzleJson(
        xCount, yCount,
        {{0, 0, Red, Blue, 0, 1}, {1, 0, Blue, "", 0, 1}, {0, 1, Red, Blue, 0, 3}, {1, 1, Blue, "", 0, 3}});
}

// Equal as the 8-bit pixels a texture keeps.
bool Same(Color a, Color b)
{
    // Both sides are rounded the same way, so a float colour matches its stored byte: 0.5 * 255 =
    // 127.5 rounds to 128, and 128 / 255 read back from a texture gives 128 again.
    auto byte = [](float v) { return static_cast<int>(std::lround(v * 255)); };
    return byte(a.r) == byte(b.r) && byte(a.g) == byte(b.g) && byte(a.b) == byte(b.b) && byte(a.a) == byte(b.a);
}

} // namespace

// Extends the common scene with the two puzzle views. Both start inactive, so each test decides
// when one opens and can check that the other stayed closed.
class PuzzleScreenTest : public ScreenTest {
protected:
    void SetUp() override
    {
        // The base runs first, since the lines below use normal, views and board.
        ScreenTest::SetUp();
        Transform* canvas = &normal->gameObject().parentObject()->transform();
        puzzle = GamePuzzleView::Build(canvas);
        gallery = PuzzlesView::Build(canvas);
        views->gamePuzzleView = puzzle;
        views->puzzlesView = gallery;
        puzzle->board = board;
        puzzle->gameObject().SetActive(false);
        gallery->gameObject().SetActive(false);
    }

    void WritePuzzle(int index, const std::string& json)
    {
        // The index counts from 1, so WritePuzzle(1, ...) makes the file whose progress is kept at
        // position 0.
        assets.Write("maps/puzzle_" + std::to_string(index) + ".json", json);
    }

    void Open(int index)
    {
        puzzle->gameObject().SetActive(true);
        puzzle->Show(index);
        Settle();
    }

    // Steps frame by frame until the board is ready and nothing moves on it. The limit of 120
    // steps keeps a board that never gets ready from hanging the run; nothing is asserted here, so
    // the caller's own checks have to notice that case.
    void Settle()
    {
        for (int i = 0; i < 120 && (board->waitmoving || !board->isReady); ++i) {
            Engine::Get().Step();
        }
    }

    // Solves the group in play: its blue screw goes into its free blue hole.
    void SolveGroup(int y)
    {
        // The first click picks the blue screw at (0, y), the second sends it to the free hole at
        // (1, y). With TwoGroups, row 0 has to be solved before row 1, because group 3 waits for
        // group 1.
        board->ClickItem(board->GetBlock(0, y), false);
        board->ClickItem(board->GetBlock(1, y), false);
        // The time step lets the move and the change of group play out before Settle looks at the
        // board's flags.
        Engine::Get().StepSeconds(1.5);
        Settle();
    }

    // Reads the sprite afresh on each call, so a picture that was replaced after a group change is
    // the one examined. There must be a sprite already, so call it after Open.
    const Texture& Picture() const { return *puzzle->miniImage->sprite()->texture; }

    // Every pixel of cell (x, y)'s 4 x 4 square has colour c.
    ::testing::AssertionResult Square(int x, int y, Color c) const
    {
        // Cell (1,0) covers pixels 4 to 7 across and 0 to 3 along y. The first pixel that differs
        // ends the search and is named in the failure text.
        for (int py = 4 * y; py < 4 * y + 4; ++py) {
            for (int px = 4 * x; px < 4 * x + 4; ++px) {
                Color got = Picture().GetPixel(px, py);
                if (!Same(got, c)) {
                    return ::testing::AssertionFailure() << "pixel " << px << "," << py << " is " << ToHtml(got);
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    void OpenGallery()
    {
        // Three seconds cover the pop-in of a full page, which the test with twenty puzzles finds
        // finished after 1.65 s.
        ViewBase::Open(gallery);
        Engine::Get().StepSeconds(3);
    }

    void Complete(int position)
    {
        // The position counts from 0: Complete(0) marks the puzzle of maps/puzzle_1.json. Saving
        // puts the flag in the stored progress as well as in memory.
        DataCenter::instance->GetPuzzle(position).cp = true;
        DataCenter::instance->SavePuzzle();
    }

    GamePuzzleView* puzzle = nullptr;
    PuzzlesView* gallery = nullptr;
};

TEST_F(PuzzleScreenTest, PictureIsFourPixelsACellNamedByItsSizeAndHiddenUntilTheFirstBuild)
{
    // 10 x 12 cells at 4 pixels make 40 x 48, while puzzle 2 makes 16 x 8. The different sizes
    // prove that the second picture replaced the first.
    WritePuzzle(1, TwoGroups(10, 12));
    WritePuzzle(2, TwoGroups());
    Open(2);
    ASSERT_NE(puzzle->miniImage->sprite(), nullptr);

    // An old picture is still set while the next puzzle is built: it must not show.
    puzzle->Show(1);
    // Read before any further step, so Show itself has to hide the old picture; waiting for the
    // build to do it would be too late.
    EXPECT_EQ(puzzle->miniImage->color().a, 0.0f);
    Settle();
    const auto& sprite = puzzle->miniImage->sprite();
    EXPECT_EQ(sprite->name, "map_40x48");
    EXPECT_EQ(sprite->texture->width(), 40);
    EXPECT_EQ(sprite->texture->height(), 48);
    EXPECT_EQ(sprite->texture->filter(), FilterMode::Point);
    EXPECT_EQ(sprite->pivotX, 0.5f);
    EXPECT_EQ(sprite->pivotY, 0.5f);
    // Full white means the picture is opaque again and drawn without a tint.
    EXPECT_TRUE(Same(puzzle->miniImage->color(), Color::White()));
    EXPECT_EQ(TextOf(puzzle->levelTxt), LocalInit::Get("CHALLENGE") + "1");
}

TEST_F(PuzzleScreenTest, LaterGroupsAreGreyUntilTheirTurnAndPlacesWithoutAHoleStayClear)
{
    // Group 1 in row 0, group 3 in row 1; (2,0) has an empty hole and (3,0) is no cell at all.
    WritePuzzle(1, PuzzleJson(4, 2,
                              {{0, 0, Red, Blue, 0, 1},
                               {1, 0, Blue, "", 0, 1},
                               {2, 0, "", "", 0, 1},
                               {0, 1, Red, Blue, 0, 3},
                               {1, 1, Blue, "", 0, 3},
                               {2, 1, "nonsense", "", 0, 3}}));
    Open(1);
    EXPECT_TRUE(Square(0, 0, Color::FromBytes(0xFF, 0, 0)));
    EXPECT_TRUE(Square(1, 0, *ParseHtmlColor(Blue)));
    // Group 3 is the later one here, so both its holes are grey, whatever their own colour.
    EXPECT_TRUE(Square(0, 1, {0.5f, 0.5f, 0.5f, 1})) << "group 3 while group 1 is in play";
    EXPECT_TRUE(Square(1, 1, {0.5f, 0.5f, 0.5f, 1}));
    // The last two places are clear for the same two reasons in row 1: the hole of (2,1) is not a
    // colour, and (3,1) has no cell.
    for (auto [x, y] : {std::pair{2, 0}, std::pair{3, 0}, std::pair{2, 1}, std::pair{3, 1}}) {
        EXPECT_TRUE(Square(x, y, Color::Clear())) << x << "," << y;
    }

    // No cell has group 2, so the group in play goes from 1 straight to 3.
    SolveGroup(0);
    ASSERT_EQ(board->GetNowGroup(), 3);
    EXPECT_TRUE(Square(0, 1, Color::FromBytes(0xFF, 0, 0))) << "in colour once its group is in play";
    // A solved group keeps its colours. Cell (2,1) belongs to the group now in play and still
    // stays clear, because its hole text gives no colour to draw.
    EXPECT_TRUE(Square(0, 0, Color::FromBytes(0xFF, 0, 0)));
    EXPECT_TRUE(Square(2, 1, Color::Clear()));
}

TEST_F(PuzzleScreenTest, ResumedPuzzleStartsAtItsSavedGroupAndTheFailReplayAtTheFirst)
{
    WritePuzzle(1, TwoGroups());
    // Written as raw text and then loaded by Init, as at a start of the game. The id 0 is puzzle
    // 1, and g is a place in the order of groups, not a group number: the order is 1, 3, so g 1
    // means group 3.
    Prefs::Instance().SetString("ipuzzle", R"({"puzzles":[{"id":0,"g":1,"cp":false}]})");
    DataCenter::Init();
    Open(1);
    EXPECT_EQ(board->GetNowGroup(), 3);
    EXPECT_TRUE(Square(0, 1, Color::FromBytes(0xFF, 0, 0)));

    ViewBase::Open(fail);
    Engine::Get().StepSeconds(2);
    Click(fail->gameObject(), "ClickReplay");
    Settle();
    // The replay goes back to the first group of the puzzle, not to the group at which it was
    // resumed.
    EXPECT_EQ(board->GetNowGroup(), 1);
    EXPECT_TRUE(Square(0, 1, {0.5f, 0.5f, 0.5f, 1})) << "redrawn for the first group";
    // The replay also stores g as 0, so the earlier progress is gone from the saved text too. The
    // comparison is exact, down to the order of the fields.
    EXPECT_EQ(Prefs::Instance().GetString("ipuzzle"), R"({"puzzles":[{"id":0,"g":0,"cp":false}]})");
}

TEST_F(PuzzleScreenTest, WinningAPuzzlePaysItsRewardOnceMarksItCompleteAndGoesHome)
{
    WritePuzzle(1, TwoGroups());
    Open(1);
    // Coins are compared with this starting amount, while the props are compared with plain totals
    // below, as this player begins with none.
    const int coins = DataCenter::instance->coin;
    // Both groups have to be solved; the completion dialog comes after the last one.
    SolveGroup(0);
    SolveGroup(1);
    ASSERT_TRUE(complete->gameObject().activeSelf());
    EXPECT_TRUE(PuzzlesView::Completed(0));
    EXPECT_EQ(TextOf(complete->labelGet), "+60");
    EXPECT_EQ(TextOf(complete->labelGetDouble), "+300");
    EXPECT_TRUE(complete->props->activeSelf());
    EXPECT_EQ(TextOf(complete->labelSwap), "+2");
    EXPECT_EQ(TextOf(complete->labelAutoStep), "+2");

    // One press through the button and one direct call stand for a double tap. The totals are
    // checked at once and again after 2.1 s, so a second payment that arrives late would be caught
    // too.
    Click(complete->gameObject(), "ClickGet");
    complete->ClickGet();
    EXPECT_EQ(DataCenter::instance->coin, coins + 60);
    EXPECT_EQ(DataCenter::instance->swap, 2);
    EXPECT_EQ(DataCenter::instance->autoStep, 2);
    Engine::Get().StepSeconds(2.1);
    EXPECT_EQ(DataCenter::instance->coin, coins + 60) << "paid once";
    EXPECT_FALSE(puzzle->gameObject().activeSelf());
    // The count is exactly 1, so home is shown once, even though the reward was asked for twice.
    EXPECT_EQ(home->shows, 1) << "after a puzzle the player goes home";
}

TEST_F(PuzzleScreenTest, AdvertRewardOfAPuzzleShowsAndPaysTenOfEachProp)
{
    InstallAds("fill");
    WritePuzzle(1, TwoGroups());
    Open(1);
    SolveGroup(0);
    SolveGroup(1);
    ASSERT_TRUE(complete->gameObject().activeSelf());
    Click(complete->gameObject(), "ClickGetDouble");
    Engine::Get().StepSeconds(2);
    EXPECT_EQ(DataCenter::instance->swap, 10);
    EXPECT_EQ(DataCenter::instance->autoStep, 10);
    // The plain reward showed +2 for each prop and offered +300 as the doubled coins. After the
    // advert the prop labels read +10, and the main coin label takes over the +300.
    EXPECT_EQ(TextOf(complete->labelSwap), "+10") << "the row shows what was paid";
    EXPECT_EQ(TextOf(complete->labelAutoStep), "+10");
    EXPECT_EQ(TextOf(complete->labelGet), "+300");
}

TEST_F(PuzzleScreenTest, GalleryLocksEachPuzzleUntilTheOneBeforeIsCompleted)
{
    // Sets how many items the gallery makes, so it has to agree with the files written below.
    Tuning().MaxPuzzle = 4;
    for (int i = 1; i <= 4; ++i) {
        WritePuzzle(i, TwoGroups());
    }
    // What one slot should look like: btnSprite indexes spBack and is -1 for a locked slot, where
    // it is not looked up; white is a picture in its own colours, otherwise it is a black shape.
    struct Item {
        bool locked;
        int btnSprite;
        bool white;
    };
    struct Case {
        const char* name;
        std::vector<int> completed;
        std::array<Item, 4> items;
    };
    const Item lockedBlack{true, -1, false};
    // An item is open if it is the first, is completed itself, or follows a completed one. With
    // position 2 alone completed, item 2 stays locked, item 3 is open and white, and item 4 is
    // open but black. Button sprites alternate by place: 0 for items 1 and 3, 1 for items 2 and 4.
    const Case cases[] = {
        {"nothing completed", {}, {Item{false, 0, false}, lockedBlack, lockedBlack, lockedBlack}},
        {"puzzle 1 completed", {0}, {Item{false, 0, true}, Item{false, 1, false}, lockedBlack, lockedBlack}},
        {"puzzle 3 but not 2", {2}, {Item{false, 0, false}, lockedBlack, Item{false, 0, true}, Item{false, 1, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Progress is wiped and loaded again for each case; otherwise the completions of one case
        // would unlock items in the next.
        Prefs::Instance().DeleteKey("ipuzzle");
        DataCenter::Init();
        for (int position : c.completed) {
            Complete(position);
        }
        OpenGallery();
        // Still four on the second and third visits: the items are reused, so their locks and
        // colours have to be refreshed on opening.
        ASSERT_EQ(gallery->objs.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i + 1);
            Transform* item = gallery->objs[static_cast<std::size_t>(i)];
            const Item& want = c.items[static_cast<std::size_t>(i)];
            GameObject& btn = item->Find("ClickItem" + std::to_string(i + 1))->gameObject();
            EXPECT_EQ(item->Find("locked")->gameObject().activeSelf(), want.locked);
            EXPECT_EQ(btn.activeSelf(), !want.locked);
            if (!want.locked) {
                const Image* face = btn.transform().Find("Face")->gameObject().GetComponent<Image>();
                EXPECT_EQ(face->sprite(), gallery->spBack[static_cast<std::size_t>(want.btnSprite)]);
            }
            const Image* icon = item->Find("Icon")->gameObject().GetComponent<Image>();
            EXPECT_TRUE(Same(icon->color(), want.white ? Color::White() : Color::Black()));
        }
        // Closes the gallery so that the next case goes through a full opening again.
        gallery->Hide();
    }
}

TEST_F(PuzzleScreenTest, GalleryDrawsThumbnailsOnceAtThreePixelsACell)
{
    Tuning().MaxPuzzle = 2;
    WritePuzzle(1, TwoGroups(10, 12));
    WritePuzzle(2, TwoGroups());
    OpenGallery();
    ASSERT_EQ(gallery->objs.size(), 2u);
    const Image* icon = gallery->objs[0]->Find("Icon")->gameObject().GetComponent<Image>();
    // A copy rather than a reference, so that the comparison after the second visit is with the
    // first picture.
    const auto thumbnail = icon->sprite();
    ASSERT_NE(thumbnail, nullptr);
    // Ten by twelve cells at 3 pixels each give 30 x 36.
    EXPECT_EQ(thumbnail->name, "map_1_30x36");
    EXPECT_EQ(thumbnail->texture->width(), 30);
    EXPECT_EQ(thumbnail->texture->height(), 36);
    // No grey: every group in colour, the later group (row 1) too.
    EXPECT_TRUE(Same(thumbnail->texture->GetPixel(0, 3), Color::FromBytes(0xFF, 0, 0)));
    // Pixel (0,3) above lies in cell (0,1), as 3 / 3 = 1, which is the later group. Pixel (2,2) is
    // the far corner of cell (0,0), so the square is filled to its edge. Pixel (6,0) falls in
    // column 2, where there is no cell.
    EXPECT_TRUE(Same(thumbnail->texture->GetPixel(2, 2), Color::FromBytes(0xFF, 0, 0)));
    EXPECT_TRUE(Same(thumbnail->texture->GetPixel(6, 0), Color::Clear()));

    gallery->Hide();
    ViewBase::Open(gallery);
    // No time is stepped after opening, so a second visit must not wait for a pop-in.
    EXPECT_TRUE(gallery->btnBack->activeSelf()) << "the back button at once on a second visit";
    EXPECT_EQ(icon->sprite(), thumbnail) << "not drawn again";
    EXPECT_EQ(gallery->objs.size(), 2u);
}

TEST_F(PuzzleScreenTest, GalleryItemOfAMissingOrBrokenPuzzleFileStaysEmptyAndLocked)
{
    Tuning().MaxPuzzle = 3;
    WritePuzzle(1, TwoGroups());
    WritePuzzle(2, "{ not a level");
    // Puzzle 3 has no file at all.
    Complete(0);
    // With puzzles 1 and 2 completed, progress alone would open items 2 and 3. Their locks can
    // therefore come only from the bad files.
    Complete(1);
    // Capturing starts before the gallery opens, because the lines are written while it makes its
    // items.
    LogCapture log;
    OpenGallery();
    ASSERT_EQ(gallery->objs.size(), 3u) << "the routine goes on past a bad file";
    for (int i : {1, 2}) {
        Transform* item = gallery->objs[static_cast<std::size_t>(i)];
        EXPECT_EQ(item->Find("Icon")->gameObject().GetComponent<Image>()->sprite(), nullptr);
        EXPECT_TRUE(item->Find("locked")->gameObject().activeSelf());
        EXPECT_FALSE(item->Find("ClickItem" + std::to_string(i + 1))->gameObject().activeSelf());
    }
    int lines = 0;
    for (const auto& line : log.lines) {
        // Counts by the start of the message, so a line about the good puzzle 1 would also raise
        // the total and fail the check.
        lines += line.find("gallery: maps/puzzle_") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 2) << "one line per bad file";
    // Called directly, since the item's button is inactive. The argument is a position from 0, so
    // 1 means puzzle 2.
    gallery->ClickItem(1);
    EXPECT_FALSE(puzzle->gameObject().activeSelf()) << "a locked item opens nothing";
}

// The gallery offers only what the board would open: a level the board refuses is an empty,
// locked slot with a line, not a picture that overflows or a tile that cannot be played.
TEST_F(PuzzleScreenTest, GalleryItemOfALevelTheBoardRefusesIsAnEmptyLockedSlot)
{
    // One level file that the board turns down, with a piece of the log line that has to explain
    // it.
    struct Case {
        const char* name;
        std::string json;
        const char* why;
    };
    // In the first two cases the cells are the usual four in the corner, so the grid size is the
    // sole reason for refusal. The last reason contains a file number: the fifth case is written
    // as puzzle 6, so adding or moving cases before it changes that text.
    const Case cases[] = {
        {"a 65 x 65 picture", TwoGroups(65, 65), "a grid of 65 x 65"},
        {"a grid of a billion", TwoGroups(1'000'000'000, 2), "a grid of 1000000000 x 2"},
        {"a cell far off the board", PuzzleJson(4, 2, {{0, 0, Red, Blue, 0, 1}, {2'000'000'000, 0, Blue, "", 0, 1}}),
         "has a cell at (2000000000,0)"},
        {"no layers", R"({"version":"t","xCount":4,"yCount":2,"layers":[]})", "no layers"},
        {"an empty file", "", "puzzle_6 is unreadable"},
    };
    // Puzzle 1 is good; each case is the puzzle after it, and every one before it is completed.
    Tuning().MaxPuzzle = 1 + static_cast<int>(std::size(cases));
    WritePuzzle(1, TwoGroups());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Case 0 becomes puzzle 2, and Complete(0) marks puzzle 1 before it. Progress would thus
        // unlock each slot, and a lock has to come from the refusal.
        WritePuzzle(static_cast<int>(i) + 2, cases[i].json);
        Complete(static_cast<int>(i));
    }
    LogCapture log;
    OpenGallery();
    ASSERT_EQ(gallery->objs.size(), 1 + std::size(cases));
    EXPECT_TRUE(gallery->objs[0]->Find("Icon")->gameObject().activeSelf()) << "the good one is drawn";
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        Transform* item = gallery->objs[i + 1];
        // The picture object itself is switched off here; an image left active without a sprite
        // could still fill the slot.
        EXPECT_FALSE(item->Find("Icon")->gameObject().activeSelf()) << "no solid tile in the slot";
        EXPECT_TRUE(item->Find("locked")->gameObject().activeSelf());
        EXPECT_FALSE(item->Find("ClickItem" + std::to_string(i + 2))->gameObject().activeSelf());
        EXPECT_TRUE(log.Contains(cases[i].why));
    }
}

// Places are keyed by the grid they are on: a cell past the grid is not drawn, and cannot take
// the place of one inside it.
TEST(PuzzlePicture, CellsOffTheGridAreLeftOutAndHideNoCellOnIt)
{
    MapLayer layer;
    layer.mapItems = {MapItem{}, MapItem{}, MapItem{}};
    layer.mapItems[0].x = 0;
    // Chosen to collide: under a key such as x * 100000 + y, the place (0,100000) would equal
    // (1,0), where the blue cell is.
    layer.mapItems[0].y = 100000;
    layer.mapItems[0].hole = Red;
    // At 2 pixels a cell this x would give 4,000,000,000, beyond a 32-bit int, so the cell has to
    // be dropped before its pixel position is worked out.
    layer.mapItems[1].x = 2'000'000'000;
    layer.mapItems[1].y = 0;
    layer.mapItems[1].hole = Red;
    layer.mapItems[2].x = 1;
    layer.mapItems[2].y = 0;
    layer.mapItems[2].hole = Blue;
    // A 4 x 2 grid at 2 pixels a cell gives the 8 x 4 picture scanned below.
    auto sprite = DrawPuzzlePicture(layer, 4, 2, 2, std::nullopt, "off_grid");
    ASSERT_NE(sprite, nullptr);
    const Texture& picture = *sprite->texture;
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 4; ++y) {
            // Blue is expected for x 2 to 3 and y 0 to 1, the square of cell (1,0). Every other
            // pixel must be clear, so a red cell that strayed onto the grid would show.
            const Color want = x / 2 == 1 && y / 2 == 0 ? Color::FromBytes(0x00, 0x72, 0xB2) : Color::Clear();
            EXPECT_TRUE(Same(picture.GetPixel(x, y), want)) << x << "," << y;
        }
    }
}

// Closing the gallery while its items pop in ends the routine; the next visit makes the rest.
TEST_F(PuzzleScreenTest, GalleryHiddenWhileItMakesItsItemsMakesTheRestNextTime)
{
    Tuning().MaxPuzzle = 8;
    for (int i = 1; i <= 8; ++i) {
        WritePuzzle(i, TwoGroups());
    }
    ViewBase::Open(gallery);
    // Items come three at first and then two about every 0.2 s, so half a second is too short for
    // eight.
    Engine::Get().StepSeconds(0.5);
    ASSERT_LT(gallery->objs.size(), 8u) << "still making them";
    gallery->Hide();
    OpenGallery();
    ASSERT_EQ(gallery->objs.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        // The names in order show that the second visit went on from where the first stopped, with
        // no item made twice or left out.
        EXPECT_EQ(gallery->objs[i]->gameObject().name(), "Item" + std::to_string(i + 1));
        // An item caught in the middle of its pop-in has to end at full size, although the routine
        // that was growing it has ended.
        EXPECT_EQ(gallery->objs[i]->localScale().x, 1) << "item " << i + 1 << " whole";
    }
    EXPECT_TRUE(gallery->btnBack->activeSelf());
    EXPECT_TRUE(gallery->objs[0]->Find("ClickItem1")->gameObject().activeSelf());
}

TEST_F(PuzzleScreenTest, GalleryItemOpensItsPuzzleAndTheBackButtonGoesHome)
{
    Tuning().MaxPuzzle = 2;
    WritePuzzle(1, TwoGroups());
    WritePuzzle(2, TwoGroups());
    OpenGallery();
    Click(gallery->gameObject(), "ClickItem1");
    EXPECT_FALSE(gallery->gameObject().activeSelf());
    EXPECT_TRUE(puzzle->gameObject().activeSelf());
    // The board gets the number from 1 that is in the button's name, and puzzle mode, so it loads
    // a puzzle file and not a normal level.
    EXPECT_EQ(board->mapIndex, 1);
    EXPECT_EQ(board->gameModel, Config::GameModel::Puzzle);

    // Ends the puzzle that the first half opened, so the board is out of play before the gallery
    // comes back.
    board->ExitGame();
    ViewBase::Open(gallery);
    // Taken just before the click, so earlier showings of home do not count.
    const int shows = home->shows;
    Click(gallery->gameObject(), "ClickClose");
    EXPECT_EQ(home->shows, shows + 1);
    EXPECT_FALSE(gallery->gameObject().activeSelf());
}

TEST_F(PuzzleScreenTest, GalleryItemsPopInThreeThenInPairs)
{
    Tuning().MaxPuzzle = 6;
    for (int i = 1; i <= 6; ++i) {
        WritePuzzle(i, TwoGroups());
    }
    ViewBase::Open(gallery);
    EXPECT_FALSE(gallery->btnBack->activeSelf()) << "hidden while the items are made";
    // The checks fall a little after each expected batch: three items at 0.1 s, two more at 0.3 s,
    // and the sixth alone at 0.5 s.
    Engine::Get().StepSeconds(0.15);
    EXPECT_EQ(gallery->objs.size(), 3u);
    Engine::Get().StepSeconds(0.2);
    EXPECT_EQ(gallery->objs.size(), 5u);
    Engine::Get().StepSeconds(0.2);
    EXPECT_EQ(gallery->objs.size(), 6u);
    // Leaves time for the last item to finish growing; the back button appears after that.
    Engine::Get().StepSeconds(0.5);
    EXPECT_TRUE(gallery->btnBack->activeSelf());
    for (Transform* item : gallery->objs) {
        EXPECT_NEAR(item->localScale().x, 1.0f, 1e-4f);
    }
}

TEST_F(PuzzleScreenTest, GalleryShowsSixteenItemsAPageAndPausesOnlyForTheOnesInSight)
{
    Tuning().MaxPuzzle = 20;
    for (int i = 1; i <= 20; ++i) {
        WritePuzzle(i, TwoGroups());
    }
    ViewBase::Open(gallery);
    // 0.1 s, then three items and six more pairs on the first page; the rest come at once.
    Engine::Get().StepSeconds(1.65);
    ASSERT_EQ(gallery->objs.size(), 20u);
    EXPECT_TRUE(gallery->btnBack->activeSelf());
    EXPECT_FALSE(gallery->btnPrev->activeSelf());
    EXPECT_TRUE(gallery->btnNext->activeSelf());
    EXPECT_EQ(TextOf(gallery->pageTxt), "1/2");
    // Items 17 to 20 already exist on the first page but are inactive, so turning the page only
    // switches items on and off.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(gallery->objs[static_cast<std::size_t>(i)]->gameObject().activeSelf(), i < 16) << i + 1;
    }

    Click(gallery->gameObject(), "ClickNextPage");
    EXPECT_EQ(TextOf(gallery->pageTxt), "2/2");
    EXPECT_TRUE(gallery->btnPrev->activeSelf());
    EXPECT_FALSE(gallery->btnNext->activeSelf());
    for (int i = 0; i < 20; ++i) {
        Transform* item = gallery->objs[static_cast<std::size_t>(i)];
        EXPECT_EQ(item->gameObject().activeSelf(), i >= 16) << i + 1;
        if (i >= 16) {
            EXPECT_NEAR(item->localScale().x, 1.0f, 1e-4f) << "shown whole, not still popping in";
        }
    }
    Click(gallery->gameObject(), "ClickPrevPage");
    EXPECT_EQ(TextOf(gallery->pageTxt), "1/2");
    EXPECT_TRUE(gallery->objs[0]->gameObject().activeSelf());
}

TEST_F(PuzzleScreenTest, GalleryPlayButtonsWereShorterThanAFinger)
{
    Tuning().MaxPuzzle = 1;
    WritePuzzle(1, TwoGroups());
    OpenGallery();
    ASSERT_EQ(gallery->objs.size(), 1u);
    Transform* play = gallery->objs[0]->Find("ClickItem1");
    ASSERT_NE(play, nullptr);
    // The size is taken from the play button itself, not from the whole item, and has to reach 120
    // units both ways.
    const Rect button = RectTransform::Of(play->gameObject())->rect();
    EXPECT_GE(button.width, 120);
    EXPECT_GE(button.height, 120);
}

namespace {

// A finger's press, path and release, a frame each, in screen pixels (canvas units here).
void Drag(Vec2 from, Vec2 to)
{
    // Each event gets its own frame, so the press, the way and the release are handled one after
    // another. With from equal to to, the same sequence is a tap that includes two moves of no
    // length.
    Input::Feed({PointerEvent::Type::Down, from, true});
    Engine::Get().Step();
    Input::Feed({PointerEvent::Type::Move, (from + to) / 2, true});
    Engine::Get().Step();
    Input::Feed({PointerEvent::Type::Move, to, true});
    Engine::Get().Step();
    Input::Feed({PointerEvent::Type::Up, to, true});
    Engine::Get().Step();
}

} // namespace

// The picture is the largest thing on an item: tapping it opens the puzzle as the play button
// does, and a finger that slides across the gallery turns the page instead of opening one.
TEST_F(PuzzleScreenTest, GalleryPictureOpensItsPuzzleAndASwipeTurnsThePage)
{
    Tuning().MaxPuzzle = 20;
    for (int i = 1; i <= 20; ++i) {
        WritePuzzle(i, TwoGroups());
    }
    // Positions 0 to 16 are completed, and position 17 opens because 16 is. The swipes that start
    // on items 17 and 18 therefore begin on pictures that a tap would open.
    for (int i = 0; i < 17; ++i) {
        Complete(i); // every puzzle up to the 18th unlocked
    }
    struct Case {
        const char* name;
        int startPage; // from 0
        int item;      // from 1: where the finger starts, on its picture
        Vec2 moved;
        std::string pageAfter;
        int opened; // the puzzle opened, or 0
    };
    // A few pixels of movement still count as a tap. A move of 160 is a swipe even though the
    // finger stays on one picture. A slide of (40, 300) is neither: it opens nothing and keeps the
    // page. A swipe past the last page stays on 2/2.
    const Case cases[] = {
        {"a tap on the picture", 0, 1, {0, 0}, "1/2", 1},
        {"a trembling tap", 0, 2, {6, -5}, "1/2", 2},
        {"a swipe to the left", 0, 2, {-400, 30}, "2/2", 0},
        {"a swipe to the right", 1, 17, {400, -20}, "1/2", 0},
        {"a short swipe inside one picture", 1, 18, {160, 0}, "1/2", 0},
        {"a swipe beyond the last page", 1, 17, {-400, 0}, "2/2", 0},
        {"a slide up and down", 0, 5, {40, 300}, "1/2", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier tap may have left a puzzle open. It is closed here, so that the puzzle being
        // active later is the work of this case.
        if (puzzle->gameObject().activeSelf()) {
            board->ExitGame();
            puzzle->gameObject().SetActive(false);
        }
        home->gameObject().SetActive(false);
        OpenGallery();
        // The gallery keeps its page between cases, so it may have to be turned either way to
        // reach the starting page.
        while (gallery->page > c.startPage) {
            Click(gallery->gameObject(), "ClickPrevPage");
        }
        while (gallery->page < c.startPage) {
            Click(gallery->gameObject(), "ClickNextPage");
        }
        // A drawn frame lays out the page it shows; no frame is drawn here.
        gallery->parent->gameObject().GetComponent<GridLayout>()->Apply();
        Transform* picture = gallery->objs[static_cast<std::size_t>(c.item - 1)]->Find("Picture");
        ASSERT_NE(picture, nullptr);
        Vec2 at = UIQuery::ScreenCenter(*RectTransform::Of(picture->gameObject()));
        // Cleared so that a match with the expected number below cannot be left over from an
        // earlier case.
        board->mapIndex = 0;
        // The vertical part changes sign here: a moved.y of 300 becomes -300 in screen pixels.
        Drag(at, at + Vec2{c.moved.x, -c.moved.y});
        if (c.opened) {
            EXPECT_TRUE(puzzle->gameObject().activeSelf());
            EXPECT_EQ(board->mapIndex, c.opened);
            // A tap closes the gallery in favour of the puzzle, so the page check is left to the
            // cases that open nothing.
            continue;
        }
        EXPECT_FALSE(puzzle->gameObject().activeSelf());
        EXPECT_TRUE(gallery->gameObject().activeSelf());
        EXPECT_EQ(TextOf(gallery->pageTxt), c.pageAfter);
    }
}
