#include "app/RunLoop.h"

#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Prefs.h"

namespace tw {

FrameServices::FrameServices()
{
    clockHook_ = Engine::Get().AddHook(FrameHook::Input, [] { Clock::Advance(Time::unscaledDeltaTime); });
    prefsHook_ = Engine::Get().AddHook(FrameHook::EndOfFrame, [] { Prefs::Instance().FlushIfDirty(); });
}

FrameServices::~FrameServices()
{
    Engine::Get().RemoveHook(clockHook_);
    Engine::Get().RemoveHook(prefsHook_);
}

RunLoop::RunLoop(Backend& backend, std::optional<int> maxFrames)
    : backend_(backend), maxFrames_(maxFrames), delta_(Engine::FixedStep)
{
}

bool RunLoop::Frame()
{
    if (closed_ || (maxFrames_ && played_ >= *maxFrames_)) {
        return false;
    }
    if (!backend_.PumpEvents()) {
        closed_ = true;
        return false;
    }
    Engine::Get().Step(delta_);
    ++played_;
    if (!backend_.headless()) {
        Draw();
    }
    delta_ = backend_.WaitForNextFrame();
    return true;
}

void RunLoop::Draw()
{
    Camera* camera = Camera::main();
    RenderDevice& device = backend_.device();
    device.BeginFrame(camera ? camera->backgroundColor : Color::Black());
    world_.Draw(device);
    ui_.Draw(device);
    device.EndFrame();
}

bool RunLoop::Screenshot(const std::filesystem::path& file)
{
    Draw();
    return backend_.SaveScreenshot(file);
}

} // namespace tw
