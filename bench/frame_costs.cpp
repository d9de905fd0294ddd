// What one frame (Engine::Step) costs with many live components, routines or tweens.
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tw;

class Counter : public Component {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

void StepFrames(benchmark::State& state)
{
    auto& engine = Engine::Get();
    engine.Step(); // starts and first waits out of the measurement
    for (auto _ : state) {
        engine.Step();
    }
    engine.Reset();
}

void ActiveComponents(benchmark::State& state)
{
    Engine::Get().Reset();
    for (int i = 0; i < state.range(0); ++i) {
        GameObject::Create("c")->AddComponent<Counter>();
    }
    StepFrames(state);
}
BENCHMARK(ActiveComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Routines on components without an Update of their own, so only the scheduler is measured.
class Host : public Component {
public:
    Routine EveryFrame()
    {
        for (;;) {
            co_await NextFrame{};
        }
    }
    Routine LongWait()
    {
        for (;;) {
            co_await WaitForSeconds{1e6f};
        }
    }
};

void LiveRoutines(benchmark::State& state, bool waiting)
{
    Engine::Get().Reset();
    for (int i = 0; i < state.range(0); ++i) {
        auto* host = GameObject::Create("r")->AddComponent<Host>();
        host->StartRoutine("r", waiting ? host->LongWait() : host->EveryFrame());
    }
    StepFrames(state);
}
BENCHMARK_CAPTURE(LiveRoutines, NextFrame, false)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LiveRoutines, Waiting, true)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Endless yoyo moves, so that every tween stays live and applies a value every frame.
void LiveTweens(benchmark::State& state)
{
    Engine::Get().Reset();
    for (int i = 0; i < state.range(0); ++i) {
        Transform& t = GameObject::Create("t")->transform();
        Tweens::MoveLocal(t, {1, 2, 0}, 0.4f + static_cast<float>(i % 7) * 0.1f).SetLoops(-1, LoopType::Yoyo);
    }
    StepFrames(state);
}
BENCHMARK(LiveTweens)->Arg(5000)->Unit(benchmark::kMicrosecond);

// A mix closer to a busy board: turns, single-axis moves, scales and sequences.
void MixedTweens(benchmark::State& state)
{
    Engine::Get().Reset();
    for (int i = 0; i < state.range(0); ++i) {
        Transform& t = GameObject::Create("t")->transform();
        switch (i % 4) {
        case 0: Tweens::Rotate(t, {0, 0, 360}, 0.4f, RotateMode::FullTurn).SetLoops(-1); break;
        case 1: Tweens::MoveLocalY(t, 1.5f, 0.4f).SetLoops(-1, LoopType::Yoyo); break;
        case 2: Tweens::Scale(t, 2.0f, 0.3f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo); break;
        default:
            Tweens::NewSequence()
                .Append(Tweens::Move(t, {0, 1.5f, -1}, 0.1f))
                .Append(Tweens::Move(t, {3, 1, -1}, 0.3f))
                .SetLoops(-1, LoopType::Yoyo);
            break;
        }
    }
    StepFrames(state);
}
BENCHMARK(MixedTweens)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
