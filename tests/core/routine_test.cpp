/*
 * Checks when routines resume, how they are stopped and that their coroutine frames are freed.
 * StartRoutine runs a routine up to its first wait, and later engine steps resume it once that
 * wait is over. Waiter's routines note the frame number when they run, so a test can compare it
 * with the number of frames it stepped.
 */
#include "EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <memory>
#include <vector>

using namespace tw;

namespace {

class Waiter : public Component {
public:
    // WaitGame and WaitReal write here only after their wait, Ticker also before its first one.
    std::vector<int> resumedAtFrame;

    Routine WaitGame(float seconds)
    {
        co_await WaitForSeconds{seconds};
        resumedAtFrame.push_back(Time::frameCount);
    }
    Routine WaitReal(float seconds)
    {
        co_await WaitForSecondsRealtime{seconds};
        resumedAtFrame.push_back(Time::frameCount);
    }
    Routine Ticker()
    {
        // This loop has no exit, so the routine ends only when it is stopped from outside.
        for (;;) {
            resumedAtFrame.push_back(Time::frameCount);
            co_await NextFrame{};
        }
    }
    // Holds a resource in its frame, so a leak or a double free of the frame shows up.
    Routine Holding(std::shared_ptr<int> resource)
    {
        co_await WaitForSeconds{1};
        ++*resource;
    }
};

class RoutineTest : public EngineTest {
protected:
    Waiter* MakeWaiter() { return GameObject::Create("w")->AddComponent<Waiter>(); }
};

} // namespace

TEST_F(RoutineTest, GameTimeWaitResumesOnTheExpectedFrame)
{
    // At 60 fps a 0.4 s wait is 24 frames, a 1.5 s wait 90 frames, whatever float rounding does.
    struct Case {
        float seconds;
        int frames;
    };
    for (Case c : {Case{0.4f, 24}, Case{0.5f, 30}, Case{0.8f, 48}, Case{1.5f, 90}, Case{2.0f, 120}}) {
        engine().Reset();
        auto* w = MakeWaiter();
        // Starting a few frames in shows that the wait is measured from its own start and not from
        // frame 0.
        engine().StepFrames(3);
        w->StartRoutine("wait", w->WaitGame(c.seconds));
        int startFrame = Time::frameCount;
        // The five spare frames let a late resume be recorded, so that it shows up as a wrong
        // frame number, and they would also reveal a second resume.
        engine().StepFrames(c.frames + 5);
        ASSERT_EQ(w->resumedAtFrame.size(), 1u) << c.seconds;
        // 0.4f is slightly more than 0.4, so a plain comparison with 24 summed frames could slip
        // to frame 25; the count has to be exact.
        EXPECT_EQ(w->resumedAtFrame[0] - startFrame, c.frames) << c.seconds;
    }
}

TEST_F(RoutineTest, RealtimeWaitRunsWhileGameTimeIsFrozen)
{
    auto* w = MakeWaiter();
    Time::timeScale = 0;
    w->StartRoutine("game", w->WaitGame(0.1f));
    w->StartRoutine("real", w->WaitReal(0.1f));
    // 12 frames are 0.2 s of real time, twice the wait, while game time stays at 0.
    engine().StepFrames(12);
    EXPECT_EQ(w->resumedAtFrame.size(), 1u);
    EXPECT_FALSE(w->IsRoutineRunning("real"));
    EXPECT_TRUE(w->IsRoutineRunning("game"));
}

TEST_F(RoutineTest, RoutineRunsAtOnceUpToItsFirstWait)
{
    auto* w = MakeWaiter();
    w->StartRoutine("tick", w->Ticker());
    // The 0 is written inside StartRoutine, before any step.
    EXPECT_EQ(w->resumedAtFrame, (std::vector<int>{0}));
    engine().StepFrames(2);
    EXPECT_EQ(w->resumedAtFrame, (std::vector<int>{0, 1, 2}));
}

TEST_F(RoutineTest, StopByNameLeavesTheOthersRunning)
{
    auto* w = MakeWaiter();
    w->StartRoutine("a", w->WaitGame(0.5f));
    w->StartRoutine("b", w->WaitGame(0.5f));
    w->StopRoutine("a");
    EXPECT_FALSE(w->IsRoutineRunning("a"));
    engine().StepSeconds(1);
    // Both routines would have written one entry within the second, so a single entry means that
    // only "b" finished.
    EXPECT_EQ(w->resumedAtFrame.size(), 1u);
}

TEST_F(RoutineTest, DeactivationEndsRoutinesForGood)
{
    auto* w = MakeWaiter();
    w->StartRoutine("a", w->WaitGame(0.2f));
    w->StartRoutine("b", w->Ticker());
    w->gameObject().SetActive(false);
    engine().StepSeconds(0.5);
    w->gameObject().SetActive(true);
    engine().StepSeconds(0.5);
    // The one entry is what Ticker wrote at its start; switching the object on again revives
    // neither routine.
    EXPECT_EQ(w->resumedAtFrame, (std::vector<int>{0}));
    EXPECT_EQ(engine().routines().LiveCount(), 0u);
}

TEST_F(RoutineTest, NoResumeAfterTheOwnerIsDestroyedAndFramesAreFreed)
{
    auto resource = std::make_shared<int>(0);
    auto* w = MakeWaiter();
    w->StartRoutine("hold", w->Holding(resource));
    // One count is the test's own, the other the parameter kept in the suspended coroutine frame.
    EXPECT_EQ(resource.use_count(), 2);
    GameObject::Destroy(&w->gameObject());
    // Two seconds go well past the routine's 1 s wait, so a surviving routine would have raised
    // the number.
    engine().StepSeconds(2);
    EXPECT_EQ(*resource, 0);
    EXPECT_EQ(resource.use_count(), 1) << "the routine's frame was destroyed with its owner";
}

TEST_F(RoutineTest, EndOfFrameWaitResumesAfterLateUpdateOfTheSameFrame)
{
    struct Probe : Component {
        std::vector<std::string> order;
        Routine AtEnd()
        {
            co_await WaitForEndOfFrame{};
            order.push_back("end " + std::to_string(Time::frameCount));
            // This second wait begins at the end of frame 1 and must last until the end of frame
            // 2, not be met again in the same pass.
            co_await WaitForEndOfFrame{};
            order.push_back("end " + std::to_string(Time::frameCount));
        }
        void Update() override
        {
            order.push_back("update " + std::to_string(Time::frameCount));
            if (Time::frameCount == 1) {
                StartRoutine("end", AtEnd());
            }
        }
        void LateUpdate() override { order.push_back("late " + std::to_string(Time::frameCount)); }
    };
    auto* p = GameObject::Create("p")->AddComponent<Probe>();
    engine().StepFrames(2);
    EXPECT_EQ(p->order, (std::vector<std::string>{"update 1", "late 1", "end 1", "update 2", "late 2", "end 2"}));
}

TEST_F(RoutineTest, RoutineMayStopItselfAndItsSiblings)
{
    struct SelfStopper : Component {
        int after = 0;
        Routine Run()
        {
            co_await NextFrame{};
            // The routine is stopping itself while it runs, so its frame has to stay alive until
            // the next co_await. The sibling is stopped before its turn, which is why the count
            // ends at 1 and not 2.
            StopAllRoutines();
            ++after; // still running this step, never again
            co_await NextFrame{};
            ++after;
        }
    };
    auto* s = GameObject::Create("s")->AddComponent<SelfStopper>();
    s->StartRoutine("one", s->Run());
    s->StartRoutine("two", s->Run());
    engine().StepFrames(4);
    EXPECT_EQ(s->after, 1);
    EXPECT_EQ(engine().routines().LiveCount(), 0u);
}
