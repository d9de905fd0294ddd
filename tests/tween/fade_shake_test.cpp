#include "TweenFixture.h"

#include <algorithm>
#include <cmath>

using namespace tw;

TEST_F(TweenTest, FadesChangeOnlyTheAlpha)
{
    GameObject* object = GameObject::Create("sprite");
    auto* sprite = object->AddComponent<TintedThing>();
    auto* group = object->AddComponent<OpacityGroup>();
    sprite->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    Tweens::Fade(*sprite, 0.4f, 0.4f);
    Tweens::Fade(*group, 0.0f, 0.4f);
    // 24 frames are the full 0.4 s. Both fades run side by side on one object, each on its own
    // component.
    engine().StepFrames(24);
    EXPECT_EQ(sprite->color(), (Color{0.2f, 0.4f, 0.6f, 0.4f}));
    EXPECT_EQ(group->alpha(), 0.0f);
}

TEST_F(TweenTest, BlinkingFadeOfFourLegsRestoresTheAlpha)
{
    // Fade to 0.4 and back, twice over: four legs, ending as it began.
    auto* hole = GameObject::Create("hole")->AddComponent<TintedThing>();
    bool done = false;
    float lowest = 1.0f;
    Tweens::Fade(*hole, 0.4f, 0.4f).SetLoops(4, LoopType::Yoyo).OnComplete([&] { done = true; });
    // Four legs of 24 frames make 96; the alpha touches 0.4 at the end of the first and third
    // legs.
    for (int i = 0; i < 96; ++i) {
        engine().Step();
        lowest = std::min(lowest, hole->color().a);
    }
    EXPECT_TRUE(done);
    EXPECT_NEAR(lowest, 0.4f, 1e-4f);
    EXPECT_EQ(hole->color().a, 1.0f);
}

TEST_F(TweenTest, ColorTweenReachesTheColour)
{
    auto* icon = GameObject::Create("icon")->AddComponent<TintedThing>();
    icon->SetColor(Color::Black());
    Tweens::ColorTo(*icon, {1.0f, 0.5f, 0.25f, 0.5f}, 0.2f).SetEase(Ease::Linear);
    // Half of the 12 frames takes green from 0 to 0.25, half of its target 0.5.
    engine().StepFrames(6);
    EXPECT_NEAR(icon->color().g, 0.25f, 1e-4f);
    engine().StepFrames(6);
    EXPECT_EQ(icon->color(), (Color{1.0f, 0.5f, 0.25f, 0.5f}));
}

TEST_F(TweenTest, ShakeStaysInBoundsAndReturnsExactlyToItsStart)
{
    struct Case {
        float randomness;
        bool fadeOut;
    };
    for (Case c : {Case{90, true}, Case{0, true}, Case{180, false}, Case{90, false}}) {
        // SetUp resets once per test, so each case has to clear the previous case's objects and
        // tweens itself.
        engine().Reset();
        Transform& icon = MakeObject("icon");
        // A start away from zero shows that the shake is added to the rotation the object already
        // had.
        const Vec3 start{10, 20, 30};
        icon.SetLocalEulerAngles(start);
        bool completed = false;
        Tweens::ShakeRotation(icon, 1.5f, {0, 0, 35}, 8, c.randomness, c.fadeOut).OnComplete([&] { completed = true; });
        float widest = 0, widestLate = 0;
        // 1.5 s is 90 frames; the loop stops after 89, leaving the completing frame to the Step
        // below.
        for (int frame = 1; frame < 90; ++frame) {
            engine().Step();
            Vec3 now = icon.localEulerAngles();
            // Axes with zero strength must not move at all, hence the exact comparison.
            ASSERT_EQ(now.x, start.x);
            ASSERT_EQ(now.y, start.y);
            float off = std::fabs(now.z - start.z);
            ASSERT_LE(off, 35.0f + 1e-3f) << c.randomness;
            widest = std::max(widest, off);
            // Frames 76 to 89 are the last stretch, where a fading shake has to stay under a
            // quarter of its strength, 8.75 degrees.
            if (frame > 75) {
                widestLate = std::max(widestLate, off);
            }
        }
        // Without this a shake that never moved would pass the bounds above.
        EXPECT_GT(widest, 10.0f) << c.randomness;
        if (c.fadeOut) {
            EXPECT_LT(widestLate, 35.0f * 0.25f) << "fading shake still wide at the end";
        }
        EXPECT_FALSE(completed);
        engine().Step();
        EXPECT_TRUE(completed);
        EXPECT_EQ(icon.localEulerAngles(), start) << c.randomness;
    }
}

TEST_F(TweenTest, ShakeWithoutRandomnessSwingsBothWays)
{
    Transform& icon = MakeObject("icon");
    Tweens::ShakeRotation(icon, 1.0f, {0, 0, 20}, 10, 0, false);
    // The rotation starts at 0, so the extremes are signed swings, which the absolute offset in
    // the test above cannot tell apart.
    float lowest = 0, highest = 0;
    for (int i = 0; i < 60; ++i) {
        engine().Step();
        lowest = std::min(lowest, icon.localEulerAngles().z);
        highest = std::max(highest, icon.localEulerAngles().z);
    }
    EXPECT_GT(highest, 15.0f);
    EXPECT_LT(lowest, -15.0f);
}
