/*
 * Builds sequences from tweens, intervals and callbacks, then steps the engine and checks order,
 * timing and values. Appended items follow one another, joined and inserted ones overlap them, and
 * callbacks take no time. Logs and counters captured by reference record what ran, and the
 * sequence's own completion has to come last. Unless a step size is given, a frame is 1/60 s, so
 * 0.1 s is 6 frames.
 */
#include "TweenFixture.h"

#include <string>
#include <vector>

using namespace tw;

namespace {

// Step sizes from a smooth 60 fps to the longest stall the engine lets through, so that items
// passed over within one frame still report in order.
constexpr double StepSizes[] = {1.0 / 60.0, 0.07, 0.25};

} // namespace

TEST_F(TweenTest, SequenceRunsItemsAndCallbacksInOrderThenCompletes)
{
    for (double step : StepSizes) {
        engine().Reset();
        std::vector<std::string> log;
        Transform& t = MakeObject();
        // Makes a callback that logs one name. The pointer is copied into it, which is fine for
        // the string literals passed here, while the log is shared by reference.
        auto note = [&log](const char* what) { return [&log, what] { log.emplace_back(what); }; };
        Tweens::NewSequence()
            .Append(Tweens::MoveLocalX(t, 1.0f, 0.1f).OnComplete(note("moveX")))
            .AppendCallback(note("first callback"))
            .Append(Tweens::MoveLocalY(t, 1.0f, 0.1f).OnComplete(note("moveY")))
            .AppendInterval(0.1f)
            .AppendCallback(note("second callback"))
            .Append(Tweens::Value(0.0f, 1.0f, 0.05f, [](float) {}).OnComplete(note("value")))
            .OnComplete(note("sequence"));
        // The items add up to 0.35 s. At 0.25 s a step, the first frame passes both moves and the
        // first callback and stops inside the interval, and the second frame finishes the rest. At
        // 1/60 s, 30 frames give 0.5 s, still enough.
        engine().StepFrames(30, step);
        const std::vector<std::string> expected = {"moveX", "first callback", "moveY", "second callback", "value",
                                                   "sequence"};
        EXPECT_EQ(log, expected) << "step " << step;
        EXPECT_EQ(t.localPosition(), (Vec3{1, 1, 0})) << "step " << step;
    }
}

TEST_F(TweenTest, CompletionSeesTheFinalValue)
{
    Transform& t = MakeObject();
    Vec3 seen{};
    // OutBack runs beyond its target before settling, so the completion sees these exact numbers
    // only if the final value is written first.
    Tweens::MoveLocal(t, {1, 2, 3}, 0.4f).SetEase(Ease::OutBack).OnComplete([&] { seen = t.localPosition(); });
    engine().StepFrames(30);
    EXPECT_EQ(seen, (Vec3{1, 2, 3}));

    // Same for a sequence whose last item ends as the sequence does.
    Sequence seq = Tweens::NewSequence();
    seq.Append(Tweens::MoveLocalX(t, 7.0f, 0.2f)).OnComplete([&] { seen = t.localPosition(); });
    engine().StepFrames(30);
    EXPECT_EQ(seen.x, 7.0f);
}

TEST_F(TweenTest, EachMoveOfASequenceStartsWhereTheLastLeftOff)
{
    // A piece flies up over 0.1 s, then across over 0.3 s.
    Transform& t = MakeObject();
    // The second move must read its start when its turn comes, not when it is created. Starting
    // from the origin it would be at y 0.75 halfway across, not 1.5.
    Tweens::NewSequence()
        .Append(Tweens::Move(t, {0, 1.5f, 0}, 0.1f).SetEase(Ease::Linear))
        .Append(Tweens::Move(t, {4, 1.5f, 0}, 0.3f).SetEase(Ease::Linear));
    engine().StepFrames(6);
    EXPECT_NEAR(t.position().y, 1.5f, 1e-5f);
    EXPECT_NEAR(t.position().x, 0.0f, 1e-5f);
    // Nine of the second move's 18 frames, so x is half of 4.
    engine().StepFrames(9);
    EXPECT_NEAR(t.position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(t.position().y, 1.5f, 1e-5f);
}

TEST_F(TweenTest, SequenceTakesTheSumOfItsItemsAndIntervals)
{
    // Mask 0.4 s, pause 0.2 s, pointer 0.3 s: done at 0.9 s, not a frame before.
    Transform& mask = MakeObject("mask");
    Transform& pointer = MakeObject("pointer");
    bool finished = false;
    Tweens::NewSequence()
        .Append(Tweens::Scale(mask, 1.0f, 0.4f))
        .AppendInterval(0.2f)
        .Append(Tweens::Scale(pointer, 2.0f, 0.3f))
        .SetUnscaled()
        .OnComplete([&] { finished = true; });
    // 24 + 12 + 18 = 54 frames in all; this stops at the one before the last.
    engine().StepFrames(53);
    EXPECT_FALSE(finished);
    engine().StepFrames(1);
    EXPECT_TRUE(finished);
}

TEST_F(TweenTest, JoinRunsAlongsideTheLastAppendedItem)
{
    Transform& a = MakeObject("a");
    Transform& b = MakeObject("b");
    // On the timeline a moves along x from 0.1 to 0.3 s, and b joins it from 0.1 to 0.2 s. The
    // insert is placed by absolute time, so b moves along y from 0 to 0.1 s, during the interval.
    Tweens::NewSequence()
        .AppendInterval(0.1f)
        .Append(Tweens::MoveLocalX(a, 1.0f, 0.2f).SetEase(Ease::Linear))
        .Join(Tweens::MoveLocalX(b, 1.0f, 0.1f).SetEase(Ease::Linear))
        .Insert(0.0f, Tweens::MoveLocalY(b, 1.0f, 0.1f).SetEase(Ease::Linear));
    engine().StepFrames(3);
    EXPECT_NEAR(b.localPosition().y, 0.5f, 1e-4f);
    EXPECT_EQ(b.localPosition().x, 0.0f);
    // Now at 0.15 s: a is a quarter through its 0.2 s and b halfway through its 0.1 s.
    engine().StepFrames(6);
    EXPECT_NEAR(a.localPosition().x, 0.25f, 1e-4f);
    EXPECT_NEAR(b.localPosition().x, 0.5f, 1e-4f);
}

TEST_F(TweenTest, RestartLoopsOfASequenceReplayTheirCallbacks)
{
    Transform& t = MakeObject();
    int calls = 0;
    bool completed = false;
    Tweens::NewSequence()
        .Append(Tweens::MoveLocalX(t, 1.0f, 0.1f))
        .AppendCallback([&] { ++calls; })
        .SetLoops(3)
        .OnComplete([&] { completed = true; });
    // Two loops of 6 frames. The callback sits at the very end of each loop and must run before
    // the rewind.
    engine().StepFrames(12);
    EXPECT_EQ(calls, 2);
    EXPECT_NEAR(t.localPosition().x, 0.0f, 1e-4f); // rewound for the third loop
    // The last loop is not rewound, so x stays at 1 after completion.
    engine().StepFrames(6);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(completed);
    EXPECT_EQ(t.localPosition().x, 1.0f);
}

TEST_F(TweenTest, YoyoSequenceComesBackThroughItsItems)
{
    Transform& t = MakeObject();
    Tweens::NewSequence()
        .Append(Tweens::MoveLocalX(t, 1.0f, 0.1f).SetEase(Ease::Linear))
        .Append(Tweens::MoveLocalY(t, 1.0f, 0.1f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    // The whole forward leg: 6 frames along x, then 6 along y.
    engine().StepFrames(12);
    EXPECT_NEAR(t.localPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(t.localPosition().y, 1.0f, 1e-5f);
    // Six of these frames undo y and three undo half of x, so the items play in reverse order as
    // well as backwards.
    engine().StepFrames(9); // back through y, halfway back along x
    EXPECT_NEAR(t.localPosition().y, 0.0f, 1e-5f);
    EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-4f);
    engine().StepFrames(3);
    EXPECT_EQ(t.localPosition(), Vec3::Zero());
}

TEST_F(TweenTest, CallbackThatKillsItsSequenceStopsIt)
{
    std::vector<int> calls;
    // Declared on its own so that the second callback can capture the handle and kill the sequence
    // it is running in.
    Sequence seq = Tweens::NewSequence();
    bool completed = false;
    seq.AppendCallback([&] { calls.push_back(1); })
        .AppendCallback([&] {
            calls.push_back(2);
            seq.Kill();
        })
        .AppendCallback([&] { calls.push_back(3); })
        .OnComplete([&] { completed = true; });
    // Callbacks take no time, so all three fall due together; the kill has to stop the third
    // within the same frame, and the completion too.
    engine().StepFrames(3);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_FALSE(completed);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, KillWithCompleteFinishesASequenceInOrder)
{
    Transform& t = MakeObject();
    std::vector<std::string> log;
    Sequence seq = Tweens::NewSequence();
    seq.Append(Tweens::MoveLocalX(t, 2.0f, 1.0f))
        .AppendCallback([&] { log.emplace_back("callback"); })
        .Append(Tweens::MoveLocalY(t, 3.0f, 1.0f))
        .OnComplete([&] { log.emplace_back("sequence"); });
    // Two of 120 frames, so the first move is barely under way and the second has not started.
    engine().StepFrames(2);
    // The jump still goes through the items in order: both moves reach their ends, and the
    // callback between them runs before the sequence's completion.
    seq.Kill(true);
    EXPECT_EQ(log, (std::vector<std::string>{"callback", "sequence"}));
    EXPECT_EQ(t.localPosition(), (Vec3{2, 3, 0}));
}

TEST_F(TweenTest, AStartedTweenCannotJoinASequence)
{
    Transform& t = MakeObject();
    Tween running = Tweens::MoveLocalX(t, 1.0f, 0.5f).SetEase(Ease::Linear);
    engine().StepFrames(3);
    Sequence seq = Tweens::NewSequence();
    seq.Append(running);
    // 3 + 27 = 30 frames are exactly the tween's 0.5 s. Had the sequence restarted it on Append, x
    // would not have reached 1 yet.
    engine().StepFrames(27);
    // Still driven on its own: it finished at its own time, the empty sequence long before.
    EXPECT_EQ(t.localPosition().x, 1.0f);
    EXPECT_FALSE(running.IsActive());
}
