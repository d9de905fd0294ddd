/*
 * Runs looped moves leg by leg and checks the value inside a leg, at the end and at the moment of
 * completion. A loop count means legs, so a there-and-back yoyo counts as two. Steps are 1/60 s
 * each.
 */
#include "TweenFixture.h"

using namespace tw;

namespace {

// endValue is x after the last leg: 1 for Restart and for an odd number of Yoyo legs, 0 for an
// even number.
struct LoopCase {
    int loops;
    LoopType type;
    float endValue;
};

// A leg is 0.1 s (6 frames) from x 0 to x 1.
constexpr int LegFrames = 6;

} // namespace

TEST_F(TweenTest, LoopsCountLegsAndCompleteOnceAfterTheLast)
{
    const LoopCase cases[] = {
        {1, LoopType::Restart, 1}, {2, LoopType::Restart, 1}, {3, LoopType::Yoyo, 1},
        {4, LoopType::Yoyo, 0},    {2, LoopType::Yoyo, 0},
    };
    for (const auto& c : cases) {
        engine().Reset();
        Transform& t = MakeObject();
        int completions = 0;
        // No leg passes through -1, so it stands for a completion that has not run.
        float valueAtCompletion = -1;
        Tweens::MoveLocalX(t, 1.0f, 0.1f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
            ++completions;
            valueAtCompletion = t.localPosition().x;
        });
        for (int leg = 0; leg < c.loops; ++leg) {
            engine().StepFrames(2);
            bool back = c.type == LoopType::Yoyo && leg % 2 == 1;
            EXPECT_NEAR(t.localPosition().x, back ? 2.0f / 3.0f : 1.0f / 3.0f, 1e-4f) << c.loops << " leg " << leg;
            // The last leg stops one frame short. Three legs take 6 + 6 + 5 = 17 frames here, and
            // the 18th comes below.
            engine().StepFrames(LegFrames - 2 - (leg == c.loops - 1 ? 1 : 0));
        }
        EXPECT_EQ(completions, 0) << c.loops << " completed a frame early";
        engine().StepFrames(1 + 10);
        EXPECT_EQ(completions, 1) << c.loops;
        EXPECT_EQ(valueAtCompletion, c.endValue) << c.loops;
        EXPECT_EQ(t.localPosition().x, c.endValue) << c.loops;
    }
}

TEST_F(TweenTest, EndlessLoopNeverCompletesUntilKilled)
{
    Transform& t = MakeObject();
    bool completed = false;
    Tween spin = Tweens::MoveLocalX(t, 1.0f, 0.1f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
    // 600 frames are 100 legs.
    engine().StepFrames(600);
    EXPECT_TRUE(spin.IsActive());
    EXPECT_FALSE(completed);

    spin.Kill(true);
    EXPECT_FALSE(spin.IsActive());
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, RestartLoopStartsEachLoopFromTheFirstStartValue)
{
    Transform& t = MakeObject();
    t.SetLocalPosition({2, 0, 0});
    Tweens::MoveLocalX(t, 3.0f, 0.1f).SetEase(Ease::Linear).SetLoops(2);
    // Three frames into the second leg x is halfway from 2 to 3; had the leg started from the
    // current value it would stay at 3.
    engine().StepFrames(LegFrames + 3);
    EXPECT_NEAR(t.localPosition().x, 2.5f, 1e-4f);
}
