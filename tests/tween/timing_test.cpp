/*
 * Checks when tweens take their steps, counting whole frames of 1/60 s. A test starts a tween,
 * advances the engine by a fixed number of frames and compares the object's position or the
 * recorded values, so durations are turned into frame counts: 0.1 s is 6 frames. The scale tests
 * write the global Time::timeScale, which ordinary tweens obey and those marked unscaled ignore.
 */
#include "TweenFixture.h"

#include "engine/core/Time.h"

#include <vector>

using namespace tw;

namespace {

// Starts a tween from its Update, as game code does.
class StartsTweenInUpdate : public Component {
public:
    // Has to be set before the first Step, because Update copies this pointer into the tween's
    // callback; the vector must outlive the tween.
    std::vector<float>* values = nullptr;
    bool started = false;

protected:
    void Update() override
    {
        // Without the flag each later Update would start another tween feeding the same vector.
        if (!started) {
            started = true;
            Tweens::Value(0.0f, 1.0f, 1.0f, [v = values](float x) { v->push_back(x); }).SetEase(Ease::Linear);
        }
    }
};

} // namespace

TEST_F(TweenTest, FirstValueComesOnTheNextFrameWithThatFramesDelta)
{
    std::vector<float> values;
    Tweens::Value(0.0f, 1.0f, 1.0f, [&](float x) { values.push_back(x); }).SetEase(Ease::Linear);
    EXPECT_TRUE(values.empty());
    engine().Step();
    ASSERT_EQ(values.size(), 1u);
    EXPECT_NEAR(values[0], 1.0f / 60.0f, 1e-6f);
}

TEST_F(TweenTest, TweenStartedDuringAFrameWaitsForTheNext)
{
    std::vector<float> values;
    auto* starter = GameObject::Create("starter")->AddComponent<StartsTweenInUpdate>();
    starter->values = &values;
    engine().Step(); // Update starts the tween; this frame's Tweens phase leaves it alone
    EXPECT_TRUE(values.empty());
    engine().Step();
    ASSERT_EQ(values.size(), 1u);
    EXPECT_NEAR(values[0], 1.0f / 60.0f, 1e-6f);
}

TEST_F(TweenTest, DelayWaitsAndTheMoveStartsFromWhereTheObjectIsThen)
{
    Transform& t = MakeObject();
    bool completed = false;
    Tweens::MoveLocalX(t, 1.0f, 0.1f).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] { completed = true; });
    engine().StepFrames(10);
    EXPECT_EQ(t.localPosition().x, 0.0f);
    t.SetLocalPosition({5, 0, 0});
    engine().StepFrames(20); // 0.5 s: the move starts now, from x 5
    // The start value is read when the delay ends, so x runs from 5 to 1 in 6 frames: 5 - 4 * 3/6
    // = 3 after three of them, and the sixth lands on exactly 1.
    EXPECT_NEAR(t.localPosition().x, 5.0f, 1e-4f);
    engine().StepFrames(3);
    EXPECT_NEAR(t.localPosition().x, 3.0f, 1e-4f);
    engine().StepFrames(2);
    EXPECT_FALSE(completed);
    engine().StepFrames(1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(t.localPosition().x, 1.0f);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsFrozen)
{
    Transform& scaled = MakeObject("scaled");
    Transform& unscaled = MakeObject("unscaled");
    Tweens::MoveLocalX(scaled, 1.0f, 0.25f);
    Tween real = Tweens::MoveLocalX(unscaled, 1.0f, 0.25f).SetUnscaled();
    Time::timeScale = 0;
    engine().StepFrames(30);
    EXPECT_EQ(scaled.localPosition().x, 0.0f);
    EXPECT_EQ(unscaled.localPosition().x, 1.0f);
    EXPECT_FALSE(real.IsActive());

    Time::timeScale = 1;
    // 0.25 s is 15 frames, and the frozen frames used up none of it.
    engine().StepFrames(15);
    EXPECT_EQ(scaled.localPosition().x, 1.0f);
}

TEST_F(TweenTest, HalfTimeScaleTakesTwiceAsLong)
{
    Transform& t = MakeObject();
    bool completed = false;
    Tweens::MoveLocalX(t, 1.0f, 0.2f).OnComplete([&] { completed = true; });
    Time::timeScale = 0.5f;
    // 0.2 s at half speed needs 24 frames; after 23 only 23/120 s, about 0.192 s, of game time has
    // passed.
    engine().StepFrames(23);
    EXPECT_FALSE(completed);
    engine().StepFrames(1);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, PausedTweenHoldsItsPlace)
{
    Transform& t = MakeObject();
    Tween move = Tweens::MoveLocalX(t, 1.0f, 0.2f).SetEase(Ease::Linear);
    engine().StepFrames(6);
    move.Pause();
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_TRUE(move.IsActive());
    float held = t.localPosition().x;
    engine().StepFrames(30);
    EXPECT_EQ(t.localPosition().x, held);
    move.Play();
    // The 12-frame move resumes with its remaining 6 frames; the 30 paused ones do not count.
    engine().StepFrames(6);
    EXPECT_EQ(t.localPosition().x, 1.0f);
}

TEST_F(TweenTest, WorldMoveLandsOnTheWorldPointUnderAMovedParent)
{
    Transform& parent = MakeObject("parent");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalScale({2, 2, 1});
    Transform& child = GameObject::Create("child", &parent)->transform();
    Tweens::Move(child, {4, 6, 0}, 0.4f);
    engine().StepFrames(24);
    EXPECT_NEAR(child.position().x, 4.0f, 1e-4f);
    EXPECT_NEAR(child.position().y, 6.0f, 1e-4f);
    // The parent sits at x 10 with scale 2, so world 4 is local (4 - 10) / 2 = -3.
    EXPECT_NEAR(child.localPosition().x, -3.0f, 1e-4f);
}
