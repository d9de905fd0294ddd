/*
 * Checks that a frame reaches the device only when the picture has changed, and how long a run
 * loop may sleep in between. Frame() steps the engine, records the world and the UI, and plays the
 * recording only if it differs from before. SetUp draws the first picture, so each test starts
 * from a screen that is up to date and counts the redraws that follow its own change. The sleep
 * time comes from the engine, while running tweens have to be asked about separately.
 */
#include "UiFixture.h"

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/FrameRecorder.h"
#include "engine/gfx/ShapeSprites.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/WorldRenderer.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"

#include <functional>
#include <limits>

namespace tw {
namespace {

class Sleeper : public Component {
public:
    Routine Nap(float seconds)
    {
        // The wait is in game time, so the time scale stretches the real time until it ends.
        co_await WaitForSeconds{seconds};
        ++woke;
    }
    int woke = 0;
};

// A world sprite, a button and a label, drawn the way a window run draws: recorded, and
// played on the device only when the picture changed.
class RedrawTest : public test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        GameObject::Create("camera")->AddComponent<Camera>();
        sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
        sprite->SetSprite(ShapeSprites::Circle(32));
        GameObject* canvas = MakeCanvas();
        GameObject* buttonObject = MakeRect("button", canvas, {540, 400}, {300, 150});
        buttonObject->AddComponent<Image>();
        buttonObject->AddComponent<Button>();
        label = MakeRect("label", canvas, {540, 1200}, {600, 100})->AddComponent<Text>();
        label->SetText("3");
        ASSERT_TRUE(Frame()) << "the first frame is drawn";
    }

    // One frame; whether it was drawn.
    bool Frame()
    {
        // The step comes first so that the recording shows this frame's state. The world is
        // recorded before the UI, which therefore lies on top.
        engine().Step();
        recorder.BeginFrame(Color::Black());
        world.Draw(recorder);
        ui.Draw(recorder);
        recorder.EndFrame();
        if (!recorder.Changed()) {
            return false;
        }
        recorder.Play();
        ++played;
        return true;
    }

    int FramesDrawn(int frames)
    {
        int drawn = 0;
        for (int i = 0; i < frames; ++i) {
            drawn += Frame() ? 1 : 0;
        }
        return drawn;
    }

    // Declared before the recorder, which is built on it; members are constructed in this order.
    test::FakeDevice device;
    FrameRecorder recorder{device};
    WorldRenderer world;
    UIRenderer ui;
    SpriteRenderer* sprite = nullptr;
    Text* label = nullptr;
    int played = 0;
};

TEST_F(RedrawTest, NothingIsDrawnWhileNothingChanges)
{
    EXPECT_EQ(FramesDrawn(120), 0);
    EXPECT_FALSE(TweenRunner::Get().HasLive());
    // With no wait pending there is no due time at all, which is reported as infinity and not as
    // 0.
    EXPECT_EQ(engine().SecondsUntilDue(), std::numeric_limits<double>::infinity()) << "free to sleep";
    const std::size_t calls = device.calls.size();
    EXPECT_GT(calls, 0u) << "the device keeps the last frame it was given";
}

TEST_F(RedrawTest, AChangeOnScreenIsDrawnOnceAndThenNothingAgain)
{
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a label's text", [&] { label->SetText("2"); }},
        {"a sprite's colour", [&] { sprite->SetColor({1, 0, 0, 1}); }},
        {"a texture's pixels", [&] {
             // The sprite still points to the same texture here, so comparing pointers would not
             // reveal this change; the new pixels have to count.
             sprite->sprite()->texture->SetPixel(16, 16, {0, 1, 0, 1});
             sprite->sprite()->texture->Apply();
         }},
        {"an object shown again", [&] {
             sprite->gameObject().SetActive(false);
             // The frame without the sprite has to be drawn first. Otherwise hiding and showing
             // would cancel out and the next recording would equal the last one.
             Frame();
             sprite->gameObject().SetActive(true);
         }},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_TRUE(Frame()) << c.what;
        // The cases share one scene, so each must come to rest before the next change is made.
        EXPECT_EQ(FramesDrawn(30), 0) << c.what;
    }
}

TEST_F(RedrawTest, ATweenIsDrawnEveryFrameItRuns)
{
    Tweens::Move(sprite->transform(), {1, 0, 0}, 0.5f);
    EXPECT_TRUE(TweenRunner::Get().HasLive());
    // A loop that looked only at this value would sleep through the animation, so HasLive() has to
    // be checked too.
    EXPECT_EQ(engine().SecondsUntilDue(), std::numeric_limits<double>::infinity())
        << "tweens are the run loop's to count";
    // 0.5 s is 30 frames, and the one that lands on the target is drawn as well.
    EXPECT_EQ(FramesDrawn(30), 30) << "60 frames a second while it moves";
    EXPECT_FALSE(TweenRunner::Get().HasLive());
    EXPECT_EQ(FramesDrawn(30), 0);
}

TEST_F(RedrawTest, ATapOnAButtonIsDrawn)
{
    Vec2 at = ToScreen({540, 400});
    Press(at);
    EXPECT_TRUE(Frame()) << "the pressed look";
    Release(at);
    int drawn = FramesDrawn(30);
    // Only a lower bound: the way back may take more than one frame, but it must have ended before
    // the next count.
    EXPECT_GE(drawn, 1) << "back to the normal look";
    EXPECT_EQ(FramesDrawn(30), 0);
}

TEST_F(RedrawTest, ARoutinesWaitIsHowLongTheLoopMaySleep)
{
    auto* sleeper = GameObject::Create("sleeper")->AddComponent<Sleeper>();
    sleeper->StartRoutine("Nap", sleeper->Nap(1.0f));
    engine().Step();
    // One step of the 1 s wait has already passed.
    EXPECT_NEAR(engine().SecondsUntilDue(), 1.0 - Engine::FixedStep, 1e-6);
    Time::timeScale = 0.5f;
    EXPECT_NEAR(engine().SecondsUntilDue(), 2 * (1.0 - Engine::FixedStep), 1e-6) << "game time runs at half speed";
    Time::timeScale = 0;
    EXPECT_EQ(engine().SecondsUntilDue(), std::numeric_limits<double>::infinity()) << "game time stands still";
    Time::timeScale = 1;
    GameObject::Destroy(&sleeper->gameObject(), 0.25f);
    // The earliest due time wins: 0.25 s comes before the routine's remaining 0.98 s or so.
    EXPECT_NEAR(engine().SecondsUntilDue(), 0.25, 1e-6) << "a delayed destroy is due sooner";
}

TEST_F(RedrawTest, AWindowThatLostItsPictureIsDrawnAgain)
{
    // Nothing in the scene changes here, so the redraw comes from the invalidation alone, and it
    // lasts for a single frame.
    recorder.Invalidate();
    EXPECT_TRUE(Frame());
    EXPECT_FALSE(Frame());
}

} // namespace
} // namespace tw
