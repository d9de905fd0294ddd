/*
 * Covers how tweens end other than by running out: their target or linked object is destroyed,
 * they are killed by handle or by target, or the engine is reset. Handles are kept past the end of
 * their tweens and asked whether they are still active, while callbacks record what ran. After an
 * ending, the tests usually step on for longer than the tween had left, so a survivor would reach
 * its completion and be noticed.
 */
#include "TweenFixture.h"

#include <vector>

using namespace tw;

TEST_F(TweenTest, DestroyedTargetKillsItsTweensSilently)
{
    // Destroyed at the end of a frame, at once, and at once from inside the tween's own update.
    enum class How { EndOfFrame, Immediate, FromOwnUpdate };
    for (How how : {How::EndOfFrame, How::Immediate, How::FromOwnUpdate}) {
        engine().Reset();
        GameObject* object = GameObject::Create("doomed");
        bool completed = false;
        Tween move = Tweens::MoveLocal(object->transform(), {1, 1, 0}, 0.4f)
                         .SetLoops(2, LoopType::Yoyo)
                         .OnComplete([&] { completed = true; });
        Tween turn = Tweens::Rotate(object->transform(), {0, 0, 360}, 0.4f, RotateMode::FullTurn)
                         .OnComplete([&] { completed = true; });
        if (how == How::FromOwnUpdate) {
            // Runs on the first frame. The callback keeps a raw pointer, so it must not run again:
            // a second call would destroy an object that is already gone. The turn, which has the
            // same target, has to die as well.
            move.OnUpdate([object] { GameObject::DestroyImmediate(object); });
        }
        engine().StepFrames(5);
        if (how == How::EndOfFrame) {
            GameObject::Destroy(object);
        } else if (how == How::Immediate) {
            GameObject::DestroyImmediate(object);
        }
        // The two legs of the move take 48 frames and the turn 24, so either would have completed
        // by now had it lived on.
        engine().StepFrames(60);
        EXPECT_FALSE(completed) << static_cast<int>(how);
        EXPECT_FALSE(move.IsActive()) << static_cast<int>(how);
        EXPECT_FALSE(turn.IsActive()) << static_cast<int>(how);
    }
}

TEST_F(TweenTest, FadeOfAComponentDiesWithItsObject)
{
    GameObject* object = GameObject::Create("sprite");
    auto* sprite = object->AddComponent<TintedThing>();
    auto* group = object->AddComponent<OpacityGroup>();
    bool completed = false;
    // The target here is a component, not the object or its transform, yet destroying the object
    // must still end the tween.
    Tween fade = Tweens::Fade(*sprite, 0.0f, 0.4f).OnComplete([&] { completed = true; });
    Tween groupFade = Tweens::Fade(*group, 0.0f, 0.4f).OnComplete([&] { completed = true; });
    engine().StepFrames(3);
    GameObject::DestroyImmediate(object);
    engine().StepFrames(30);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(groupFade.IsActive());
}

TEST_F(TweenTest, SequencePlaysOnPastAnItemWhoseTargetDied)
{
    GameObject* copy = GameObject::Create("copy");
    Transform& other = MakeObject("other");
    bool completed = false;
    Tweens::NewSequence()
        .Append(Tweens::Move(copy->transform(), {1, 0, 0}, 0.2f))
        .Append(Tweens::Move(other, {2, 0, 0}, 0.2f))
        .OnComplete([&] { completed = true; });
    // Three frames in, the first item is a quarter done and the second has not begun. The 30
    // frames that follow cover the 21 left of the 24-frame sequence even if the dead item's time
    // is still waited out.
    engine().StepFrames(3);
    GameObject::DestroyImmediate(copy);
    engine().StepFrames(30);
    EXPECT_TRUE(completed);
    EXPECT_EQ(other.position().x, 2.0f);
}

TEST_F(TweenTest, LinkedTweenDiesWithTheLinkedObject)
{
    GameObject* screen = GameObject::Create("dialog");
    std::vector<float> values;
    bool completed = false;
    // A value tween has no object of its own to watch, so the link is what ties its life to the
    // dialog. Its setter captures a local vector by reference.
    Tween progress = Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { values.push_back(v); })
                         .LinkTo(screen->Token())
                         .OnComplete([&] { completed = true; });
    engine().StepFrames(3);
    GameObject::DestroyImmediate(screen);
    engine().StepFrames(90);
    // One call per frame before the destruction, and none when the tween was created or after the
    // object died.
    EXPECT_EQ(values.size(), 3u);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(progress.IsActive());
}

TEST_F(TweenTest, EndedHandleIsHarmlessAndNeverSteersTheTweenInItsSlot)
{
    Transform& t = MakeObject();
    Tween first = Tweens::MoveLocalX(t, 1.0f, 0.1f);
    // The move needs 6 frames, so it is over and its slot is free after 10.
    engine().StepFrames(10);
    ASSERT_FALSE(first.IsActive());
    // The next tween may reuse the first one's slot; the old handle must not reach it.
    Tween second = Tweens::MoveLocalX(t, 5.0f, 0.1f).SetEase(Ease::Linear);
    // Each call would show if it got through: endless loops would keep the second tween active,
    // and the callback would fail the test.
    first.SetEase(Ease::OutBack).SetLoops(-1).OnComplete([] { FAIL() << "stale handle reached a new tween"; });
    first.Kill();
    first.Pause();
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(second.IsActive());
    // Exactly the second tween's 6 frames, so a pause or kill from the old handle would have left
    // x short of 5.
    engine().StepFrames(6);
    EXPECT_EQ(t.localPosition().x, 5.0f);
    EXPECT_FALSE(second.IsActive());

    // A default-constructed handle refers to no tween, and even a completing kill on it does
    // nothing.
    Tween empty;
    empty.Kill(true);
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenTest, CompletionMayStartKillAndOutliveTweens)
{
    Transform& t = MakeObject();
    Transform& other = MakeObject("other");
    // Lasts 60 frames, so if it is inactive after 6 the kill in the callback did it.
    Tween otherMove = Tweens::MoveLocalX(other, 9.0f, 1.0f);
    // Both handles are declared before the callbacks that capture them by reference, and self is
    // assigned before the first step can run its completion.
    Tween next;
    Tween self;
    self = Tweens::MoveLocalX(t, 1.0f, 0.1f).OnComplete([&] {
        self.Kill(true); // already over: nothing happens
        otherMove.Kill();
        next = Tweens::MoveLocalY(t, 2.0f, 0.1f).OnComplete([&] { next.Kill(); });
    });
    engine().StepFrames(6);
    EXPECT_TRUE(next.IsActive());
    EXPECT_FALSE(otherMove.IsActive());
    EXPECT_EQ(t.localPosition().y, 0.0f); // started during the frame: advances from the next
    engine().StepFrames(6);
    EXPECT_EQ(t.localPosition().y, 2.0f);
    EXPECT_FALSE(next.IsActive());
}

TEST_F(TweenTest, KillByTargetTakesOnlyThatTargetsTweens)
{
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    auto* aSprite = a->AddComponent<TintedThing>();
    auto* aGroup = a->AddComponent<OpacityGroup>();
    Tween aMove = Tweens::MoveLocalX(a->transform(), 1.0f, 1.0f);
    Tween aFade = Tweens::Fade(*aSprite, 0.0f, 1.0f);
    Tween aGroupFade = Tweens::Fade(*aGroup, 0.0f, 1.0f);
    Tween bMove = Tweens::MoveLocalX(b->transform(), 1.0f, 1.0f);

    // Killing by component spares the tweens on the object's other components and on its
    // transform.
    Tweens::Kill(*aGroup);
    EXPECT_FALSE(aGroupFade.IsActive());
    EXPECT_TRUE(aFade.IsActive());
    EXPECT_TRUE(aMove.IsActive());

    // Killing by object reaches the tweens of its transform and its components alike.
    Tweens::Kill(*a);
    EXPECT_FALSE(aMove.IsActive());
    EXPECT_FALSE(aFade.IsActive());
    EXPECT_TRUE(bMove.IsActive());
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndRunsTheCompletion)
{
    GameObject* object = GameObject::Create("a");
    int completions = 0;
    Tweens::MoveLocalX(object->transform(), 3.0f, 1.0f).OnComplete([&] { ++completions; });
    engine().StepFrames(2);
    // Only 2 of 60 frames have passed. The jump to 3 and the completion happen within this call,
    // before another step.
    Tweens::Kill(*object, true);
    EXPECT_EQ(object->transform().localPosition().x, 3.0f);
    EXPECT_EQ(completions, 1);
    // Long enough for the original duration to run out, which must not complete the tween a second
    // time.
    engine().StepFrames(60);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EngineResetEndsEveryTweenWithoutCompletions)
{
    Transform& t = MakeObject();
    bool completed = false;
    Tween move = Tweens::MoveLocalX(t, 1.0f, 0.2f).OnComplete([&] { completed = true; });
    Tween value = Tweens::Value(0.0f, 1.0f, 0.2f, [](float) {}).OnComplete([&] { completed = true; });
    engine().StepFrames(2);
    // From here on just the handles and the flag are read, because the reset empties the world
    // that t belonged to.
    engine().Reset();
    engine().StepFrames(30);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(value.IsActive());
    EXPECT_FALSE(completed);
}
