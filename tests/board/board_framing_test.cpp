/*
 * Checks how BoardFraming sizes and places the view between the two bars, for small and large
 * layers, a shipped level and shipped puzzles. FramingTest sets a phone-sized screen, gives the
 * framing its camera and bar heights, and offers helpers that convert between world units, screen
 * pixels and canvas units. A layer or group that fits must be centred and stay still, while a
 * larger one must scroll until each cell can be seen. The view is read from the camera itself,
 * because the board's own cameraTrans may point somewhere else.
 */
#include "BoardFixture.h"

#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/WorldRenderer.h"
#include "engine/input/Input.h"
#include "engine/input/TapTarget.h"
#include "engine/ui/Canvas.h"
#include "src/board/BoardFraming.h"
#include "tests/support/SourceFiles.h"

#include <set>

using namespace tw;
using namespace tw::test;

namespace {

// Remembers the clip every triangle was drawn under.
class ClipRecorder : public RenderDevice {
public:
    Vec2 OutputSize() const override { return {static_cast<float>(Screen::width), static_cast<float>(Screen::height)}; }
    void BeginFrame(Color) override {}
    void DrawTriangles(const Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>&) override
    {
        // Stores the clip in force at this draw, since a later SetClip replaces the current one.
        draws.push_back({texture, clip, vertices});
    }
    void SetClip(std::optional<PixelRect> c) override { clip = c; }
    void EndFrame() override {}
    bool ReadPixels(std::vector<std::uint8_t>&, int&, int&) override { return false; }

    struct Draw {
        const Texture* texture;
        std::optional<PixelRect> clip;
        std::vector<Vertex> vertices;
    };
    std::optional<PixelRect> clip;
    std::vector<Draw> draws;
};

// The board as the level screen frames it, on a phone-sized screen: bars of 320 and 330 canvas
// units above and below the play area.
class FramingTest : public BoardTest {
protected:
    static constexpr float TopBar = 320, AidsBar = 330;

    void SetUp() override
    {
        // The base comes first because it creates the board whose cameraTrans and BoardFraming are
        // used below.
        BoardTest::SetUp();
        Screen::width = 1080;
        Screen::height = 1920;
        Input::Reset();
        Input::Install();
        auto* cameraObject = GameObject::Create("camera", board->cameraTrans);
        cameraObject->transform().SetLocalPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Camera>();
        framing = board->gameObject().GetComponent<BoardFraming>();
        framing->camera = camera;
        framing->topBar = TopBar;
        framing->aidsBar = AidsBar;
    }
    void TearDown() override
    {
        Input::Reset();
        Screen::width = 540;
        Screen::height = 960;
        BoardTest::TearDown();
    }

    // A full rectangular layer of w x h cells with one free hole at (0, 0).
    std::string Rectangle(int w, int h)
    {
        std::vector<Cell> cells;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const bool free = x == 0 && y == 0;
                // Colours alternate like a chessboard and each screw wears the other colour, so
                // nothing is solved at the start and the layer stays in play.
                cells.push_back({x, y, (x + y) % 2 ? R : B, free ? "" : ((x + y) % 2 ? B : R)});
            }
        }
        return LevelJson(w, h, {LayerJson(cells)});
    }

    Vec2 ScreenOf(const MapBlocks& block) const
    {
        Vec3 p = camera->WorldToScreenPoint(block.trans->position());
        return {p.x, p.y};
    }
    // A hole's diameter on screen, in canvas units.
    float HoleCanvasSize() const { return PieceArt::HoleDiameter * camera->PixelsPerUnit() / Canvas::ScaleFactor(); }

    // The whole hole of `block` is inside the area the layer is fitted into.
    bool InView(const MapBlocks& block) const
    {
        Vec2 c = ScreenOf(block);
        // Half a pixel is taken off the radius, so rounding does not fail a hole that just touches
        // the edge.
        float r = PieceArt::HoleDiameter * 0.5f * camera->PixelsPerUnit() - 0.5f;
        ScreenRect play = framing->PlayArea();
        // The sides are checked against the full screen width, but top and bottom against the play
        // area, which the bars cut down.
        return c.x - r >= 0 && c.x + r <= Screen::width && c.y - r >= play.y && c.y + r <= play.y + play.height;
    }

    void Pointer(PointerEvent::Type type, Vec2 at)
    {
        Input::Feed({type, at});
        Engine::Get().Step();
    }

    // A drag that would carry the camera by `world` units (before any limit).
    void DragCameraBy(Vec2 world)
    {
        Vec2 from{540, 960};
        float perPixel = 1 / camera->PixelsPerUnit();
        Pointer(PointerEvent::Type::Down, from);
        // The board follows the finger, so the camera goes the opposite way. Screen y grows
        // downwards, which turns the sign for y: at 60 pixels a unit, moving the camera by (2, 1)
        // takes the finger 120 pixels left and 60 down.
        Vec2 to{from.x - world.x / perPixel, from.y + world.y / perPixel};
        Pointer(PointerEvent::Type::Move, to);
        Pointer(PointerEvent::Type::Up, to);
    }

    // Where the camera really is, which can differ from board->cameraTrans.
    Vec2 View() const { return {camera->transform().position().x, camera->transform().position().y}; }

    Camera* camera = nullptr;
    BoardFraming* framing = nullptr;
};

} // namespace

TEST_F(FramingTest, ASmallLayerIsCentredAndStaysStillThroughAHint)
{
    WriteLevel("normal_1", Rectangle(3, 2));
    Open(Config::GameModel::Normal, 1);
    Engine::Get().Step();
    const Vec2 centre{2, 1}; // cells at x 0..4, y 0..2
    EXPECT_NEAR(View().x, centre.x, 1e-3);
    EXPECT_NEAR(View().y, centre.y, 1e-3);
    EXPECT_LE(HoleCanvasSize(), 200.5f) << "never comically large";
    EXPECT_GE(HoleCanvasSize(), 120);

    // The hint sends cameraTrans to the free hole at (0, 0), so a view that simply followed it
    // would leave (2, 1) within these frames.
    board->LookHoleWithoutKey(nullptr, nullptr);
    for (int frame = 0; frame < 40; ++frame) {
        Engine::Get().Step();
        ASSERT_NEAR(View().x, centre.x, 1e-3) << "frame " << frame;
        ASSERT_NEAR(View().y, centre.y, 1e-3) << "frame " << frame;
    }
    EXPECT_EQ(board->cameraTrans->position(), At(0, 0)->trans->position()) << "the game's camera target is its own";
    DragCameraBy({-5, 3});
    EXPECT_NEAR(View().x, centre.x, 1e-3) << "a layer that fits does not scroll";
}

TEST_F(FramingTest, EveryCellOfALargeLayerCanBeDraggedIntoViewAndNoneIsDrawnUnderABar)
{
    WriteLevel("normal_1", Rectangle(16, 16));
    Open(Config::GameModel::Normal, 1);
    Engine::Get().Step();
    EXPECT_NEAR(HoleCanvasSize(), 120, 0.5f) << "the touch target, no smaller";

    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            MapBlocks* cell = At(x, y);
            Vec3 p = cell->trans->position();
            // Aims the view at the cell, starting from wherever the previous drag ended. Near the
            // edges the limits stop it early, so the check asks only that the cell is visible, not
            // centred.
            DragCameraBy(Vec2{p.x, p.y} - View());
            ASSERT_TRUE(InView(*cell)) << "cell " << x << "," << y;
        }
    }

    // Pull as far as the view goes each way: it stops a little past the layer's edge.
    float edgeGap = 2 * FrameLimits{}.edge * camera->PixelsPerUnit();
    ScreenRect fit = framing->FitArea();
    // The cells span 30 units, so a pull of 100 is sure to reach the limit on that side.
    for (Vec2 pull : {Vec2{-100, 0}, Vec2{100, 0}, Vec2{0, -100}, Vec2{0, 100}}) {
        DragCameraBy(pull);
        // Picks a cell on the edge being pulled towards: (-100, 0) gives column 0 and (0, -100)
        // gives row 0. Row 0 is the lowest on screen, so its gap is measured from the bottom of
        // the fit area. The gap runs to the hole's centre, not its rim.
        Vec2 corner = ScreenOf(*At(pull.x < 0 ? 0 : 15, pull.y < 0 ? 0 : 15));
        float gap = pull.x < 0   ? corner.x - fit.x
                    : pull.x > 0 ? fit.x + fit.width - corner.x
                    : pull.y < 0 ? fit.y + fit.height - corner.y
                                 : corner.y - fit.y;
        EXPECT_GE(gap, 0) << pull.x << "," << pull.y;
        EXPECT_LE(gap, edgeGap) << pull.x << "," << pull.y;
    }

    ClipRecorder device;
    WorldRenderer().Draw(device, *camera);
    const float barBottom = TopBar * Canvas::ScaleFactor();
    // Clip rectangles are measured in pixels from the top of the screen, so the lower bar's upper
    // edge is the canvas height less the bar, then scaled.
    const float barTop = (Canvas::ReferenceHeight - AidsBar) * Canvas::ScaleFactor();
    ASSERT_FALSE(device.draws.empty());
    for (const auto& draw : device.draws) {
        // The background is left out of the check; only what is drawn over it must keep to the
        // play area.
        if (draw.texture == camera->background.get()) {
            continue;
        }
        ASSERT_TRUE(draw.clip.has_value()) << "pieces are drawn inside the play area only";
        EXPECT_GE(draw.clip->y, barBottom - 0.5f);
        EXPECT_LE(draw.clip->y + draw.clip->height, barTop + 0.5f);
    }

    // A piece that runs on under the top bar cannot be tapped there.
    Vec2 underBar{540, barBottom - 20};
    EXPECT_EQ(TapTarget::HitAt(underBar), nullptr);
    EXPECT_NE(TapTarget::HitAt({540, barBottom + 200}), nullptr);
}

TEST_F(FramingTest, LevelOnesHolesAreAtLeastTheTouchTarget)
{
    const std::string text = ReadFile(Source / "assets/maps/normal_1.json");
    ASSERT_FALSE(text.empty());
    WriteLevel("normal_1", text);
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{540, 960}}) {
        // The new size is set before the level opens, so the framing is worked out for this
        // screen.
        Screen::width = w;
        Screen::height = h;
        Open(Config::GameModel::Normal, 1);
        Engine::Get().Step();
        EXPECT_GE(HoleCanvasSize(), 120) << w << "x" << h;
        for (int x = 0; x < 3; ++x) {
            EXPECT_TRUE(InView(*At(x, 0))) << w << "x" << h;
        }
    }
}

// Puzzle 1 started with 3 of its 33 first-group cells off the screen, puzzle 20 with 9 of 23:
// a group wider than the play area scrolled, with nothing to say so.
TEST_F(FramingTest, EveryShippedPuzzlesFirstGroupFitsWholeAndCentred)
{
    for (int puzzle : {1, 20}) {
        SCOPED_TRACE("puzzle " + std::to_string(puzzle));
        const std::string text = ReadFile(Source / ("assets/maps/puzzle_" + std::to_string(puzzle) + ".json"));
        ASSERT_FALSE(text.empty());
        WriteLevel("puzzle_" + std::to_string(puzzle), text);
        Prefs::Instance().SetString("ipuzzle", "");
        // The saved progress changed after SetUp had loaded it, so it is loaded again before the
        // puzzle opens.
        DataCenter::Init();
        Open(Config::GameModel::Puzzle, puzzle);
        Settle();
        // Waits out the change of view to the new group, as positions measured during it would not
        // be final.
        Engine::Get().StepSeconds(BoardFraming::LayerChange);
        const BlockMap* group = board->GetMapLayer()->Find(board->GetNowGroup());
        ASSERT_NE(group, nullptr);
        float left = 1e9f, right = -1e9f;
        for (const auto& [key, block] : *group) {
            EXPECT_TRUE(InView(*block)) << "cell " << key << " is cut off";
            left = std::min(left, ScreenOf(*block).x);
            right = std::max(right, ScreenOf(*block).x);
        }
        // Left and right are the outermost hole centres. On a 1080-pixel screen, centres at 100
        // and 980 would average 540, which is the middle.
        EXPECT_NEAR((left + right) * 0.5f, Screen::width * 0.5f, 2) << "centred";
        const Vec2 before = View();
        DragCameraBy({5, 0});
        Engine::Get().Step();
        EXPECT_NEAR(View().x, before.x, 1e-3) << "a group that fits stays still";
    }
}

// Puzzles cut into whole-row bands drew their holes at 53 canvas units on a phone, too small
// to hit: every group, a part of its picture, fits whole with holes of at least 75.
TEST_F(FramingTest, EveryShippedPuzzleGroupFitsWholeWithHolesLargeEnoughToTap)
{
    // Lower than the 120 asked of ordinary layers, because a puzzle group has to fit whole and
    // cannot scroll to make room.
    constexpr float SmallestHole = 75;
    // Counts up until a file is missing, so puzzles are covered as long as their numbers run on
    // from 1 without a gap.
    for (int puzzle = 1; std::filesystem::exists(Source / ("assets/maps/puzzle_" + std::to_string(puzzle) + ".json"));
         ++puzzle) {
        const std::string text = ReadFile(Source / ("assets/maps/puzzle_" + std::to_string(puzzle) + ".json"));
        WriteLevel("puzzle_" + std::to_string(puzzle), text);
        const auto level = ReadMapClass(text);
        ASSERT_TRUE(level && !level->layers.empty()) << puzzle;
        std::set<int> groups;
        for (const MapItem& cell : level->layers[0].mapItems) {
            // The set drops repeats, so a group is opened once however many cells it has.
            groups.insert(cell.g);
        }
        for (int group : groups) {
            SCOPED_TRACE("puzzle " + std::to_string(puzzle) + ", group " + std::to_string(group));
            // The save holds the puzzle's index from 0 and the group's position, not its number.
            // Passing the number works where groups are numbered 0, 1, 2 in order, and the check
            // on GetNowGroup below stops the test if a puzzle is numbered otherwise.
            Prefs::Instance().SetString("ipuzzle", "{\"puzzles\":[{\"id\":" + std::to_string(puzzle - 1) +
                                                       ",\"g\":" + std::to_string(group) + ",\"cp\":false}]}");
            DataCenter::Init();
            Open(Config::GameModel::Puzzle, puzzle);
            Settle();
            ASSERT_EQ(board->GetNowGroup(), group);
            Engine::Get().StepSeconds(BoardFraming::LayerChange);
            const BlockMap* cells = board->GetMapLayer()->Find(group);
            ASSERT_NE(cells, nullptr);
            EXPECT_GE(HoleCanvasSize(), SmallestHole);
            for (const auto& [key, block] : *cells) {
                EXPECT_TRUE(InView(*block)) << "cell " << key << " is cut off";
            }
        }
    }
}
