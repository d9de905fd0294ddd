/*
 * Drives the engine frame by frame and decides when a picture is worth drawing. Frame pumps the
 * backend's events, steps the engine, draws if there is a window, then waits; the wait returns the
 * delta that the next step uses. FrameServices hangs the clock and the saving of preferences on
 * the engine's own hooks, so they run inside that step.
 */
#include "app/RunLoop.h"

#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PersistentFolder.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>

namespace tw {
namespace {
// Before main: the time the first frame is counted from.
const auto processStart = std::chrono::steady_clock::now();

double SecondsSinceStart()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
}
} // namespace

FrameServices::FrameServices()
{
    clockHook_ = Engine::Get().AddHook(FrameHook::Input, [] { Clock::Advance(Time::unscaledDeltaTime); });
    prefsHook_ = Engine::Get().AddHook(FrameHook::EndOfFrame, [] {
        // The folder is persisted after a flush that reports true, so frames that changed no
        // preference skip it. Refused writes are asked about every frame, whether or not this one
        // flushed.
        if (Prefs::Instance().FlushIfDirty()) {
            PersistFolder();
        }
        if (TakeRefusedWrite()) {
            Prefs::TellSaveFailed();
        }
    });
}

FrameServices::~FrameServices()
{
    Engine::Get().RemoveHook(clockHook_);
    Engine::Get().RemoveHook(prefsHook_);
}

RunLoop::RunLoop(Backend& backend, std::optional<int> maxFrames)
    : backend_(backend), maxFrames_(maxFrames), delta_(Engine::FixedStep), recorder_(backend.device())
{
}

bool RunLoop::Frame()
{
    // Checked before the events are pumped, so a run that has reached its limit touches neither
    // backend nor engine.
    if (closed_ || (maxFrames_ && played_ >= *maxFrames_)) {
        return false;
    }
    if (!backend_.PumpEvents()) {
        closed_ = true;
        return false;
    }
    Engine::Get().Step(delta_);
    ++played_;
    bool drew = false;
    if (!backend_.headless()) {
        if (backend_.TakeRedrawRequest()) {
            recorder_.Invalidate();
        }
        drew = Draw();
        if (drew) {
            backend_.Present();
        }
    }
    // A drawn frame asks for no idle time, so the next follows without a long sleep; after an
    // undrawn one the loop may wait until something is due.
    double idle = drew ? 0 : SecondsUntilDue();
    due_.Played(SecondsSinceStart(), drew, idle);
    delta_ = backend_.WaitForNextFrame(idle);
    return true;
}

bool RunLoop::Due() const { return due_.Due(SecondsSinceStart(), backend_.HasEvents() || Input::Pending()); }

double RunLoop::SecondsUntilDue()
{
    // A live tween can change the picture at every step, so the engine's own due time is not
    // consulted.
    if (TweenRunner::Get().HasLive()) {
        return 0;
    }
    return Engine::Get().SecondsUntilDue();
}

bool RunLoop::Draw()
{
    Camera* camera = Camera::main();
    recorder_.BeginFrame(camera ? camera->backgroundColor : Color::Black());
    world_.Draw(recorder_);
    ui_.Draw(recorder_);
    recorder_.EndFrame();
    if (!recorder_.Changed()) {
        return false;
    }
    recorder_.Play();
    if (!firstFrameShown_ && !backend_.headless()) {
        firstFrameShown_ = true;
        std::chrono::duration<double> since = std::chrono::steady_clock::now() - processStart;
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.3f", since.count());
        Log::Info(std::string("First frame shown ") + seconds + " s after start");
    }
    return true;
}

bool RunLoop::Screenshot(const std::filesystem::path& file)
{
    // Without this, Draw would return early on an unchanged picture and play nothing for the
    // screenshot.
    recorder_.Invalidate();
    Draw();
    bool saved = backend_.SaveScreenshot(file);
    backend_.Present();
    return saved;
}

} // namespace tw
