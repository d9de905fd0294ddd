/*
 * Checks the easing curves twice: by calling Eased directly with sampled times, and through
 * running tweens whose values are read after a counted number of frames. The direct tests need no
 * engine. The TweenTest ones lean on the default frame of 1/60 s, so 0.4 s is 24 frames.
 */
#include "engine/tween/Ease.h"

#include "TweenFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tw;

namespace {

constexpr Ease AllEases[] = {Ease::Linear,  Ease::InQuad,   Ease::OutQuad,   Ease::InOutQuad, Ease::OutCubic,
                             Ease::InQuart, Ease::OutQuart, Ease::InOutSine, Ease::OutBack};

} // namespace

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne)
{
    for (Ease e : AllEases) {
        EXPECT_EQ(Eased(e, 0.0f), 0.0f) << static_cast<int>(e);
        EXPECT_EQ(Eased(e, 1.0f), 1.0f) << static_cast<int>(e);
        // Times outside 0 to 1 are clamped, so a frame that runs past the end cannot extrapolate
        // the curve.
        EXPECT_EQ(Eased(e, -0.5f), 0.0f) << static_cast<int>(e);
        EXPECT_EQ(Eased(e, 1.5f), 1.0f) << static_cast<int>(e);
    }
}

TEST(Ease, EasesOtherThanBackNeverTurnAround)
{
    for (Ease e : AllEases) {
        if (e == Ease::OutBack) {
            continue;
        }
        float last = 0.0f;
        for (int i = 1; i <= 100; ++i) {
            float v = Eased(e, static_cast<float>(i) / 100.0f);
            // Equal neighbours pass, since a flat stretch is not a turn back.
            ASSERT_GE(v, last) << static_cast<int>(e) << " at " << i;
            ASSERT_LE(v, 1.0f) << static_cast<int>(e) << " at " << i;
            last = v;
        }
    }
}

TEST(Ease, OutBackOvershootsByAboutATenthAndSettles)
{
    float peak = 0.0f;
    for (int i = 0; i <= 1000; ++i) {
        peak = std::max(peak, Eased(Ease::OutBack, static_cast<float>(i) / 1000.0f));
    }
    EXPECT_NEAR(peak, 1.1f, 0.01f);
}

TEST(Ease, CurvesHaveTheirShape)
{
    struct Case {
        Ease ease;
        float at, expected;
    };
    // InOutQuad at 0.25 is 2 * 0.25² = 0.125, and at 0.75 it mirrors that as 1 - 0.125 = 0.875.
    for (Case c : {Case{Ease::InQuad, 0.5f, 0.25f}, Case{Ease::OutQuad, 0.5f, 0.75f}, Case{Ease::InOutQuad, 0.25f, 0.125f},
                   Case{Ease::InOutQuad, 0.75f, 0.875f}, Case{Ease::OutCubic, 0.5f, 0.875f}, Case{Ease::InQuart, 0.5f, 0.0625f},
                   Case{Ease::OutQuart, 0.5f, 0.9375f}, Case{Ease::InOutSine, 0.5f, 0.5f}, Case{Ease::InOutSine, 0.25f, 0.1464466f}}) {
        EXPECT_NEAR(Eased(c.ease, c.at), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.at;
    }
}

TEST_F(TweenTest, TweensEaseOutQuadUnlessTold)
{
    Transform& t = MakeObject();
    Tweens::MoveLocalX(t, 1.0f, 0.4f);
    // 12 frames are half of 0.4 s, where OutQuad gives 0.75; a linear tween would stand at 0.5.
    engine().StepFrames(12);
    EXPECT_NEAR(t.localPosition().x, 0.75f, 1e-4f);
}

TEST_F(TweenTest, BackOutScaleOvershootsThenLandsOnOne)
{
    Transform& t = MakeObject();
    t.SetLocalScale(Vec3::Zero());
    Tweens::Scale(t, 1.0f, 0.3f).SetEase(Ease::OutBack);
    float peak = 0;
    for (int i = 0; i < 18; ++i) {
        engine().Step();
        peak = std::max(peak, t.localScale().x);
    }
    // The bound is below the curve's peak of about 1.1 because 18 frames may step over the peak
    // itself.
    EXPECT_GT(peak, 1.05f);
    EXPECT_EQ(t.localScale(), Vec3::One());
}
