/*
 * Ties the engine to SDL: window, drawing, text, sound, input and frame timing, or a headless set
 * without a window. Open builds the parts and installs the text rasterizer and audio device as the
 * current ones; the destructor takes them back and frees everything in reverse. FitToWindow keeps
 * the screen size, the drawing area and the pointer mapping in step, so PumpEvents calls it before
 * it translates positions. A redraw request raised by an event stays in redraw_ until
 * TakeRedrawRequest collects it.
 */
#include "engine/backend/Backend.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/backend/FramePacer.h"
#include "engine/backend/HeadlessRenderDevice.h"
#include "engine/backend/Images.h"
#include "engine/backend/SdlAudioDevice.h"
#include "engine/backend/SdlRenderDevice.h"
#include "engine/backend/SdlTextRasterizer.h"
#include "engine/backend/WindowRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/gfx/Screen.h"
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace tw {
namespace {

using Pointer = PointerEvent::Type;

void Feed(bool& held, Pointer type, Vec2 position, bool touch)
{
    // A move leaves the held state as it was; a press sets it and a release clears it.
    if (type != Pointer::Move) {
        held = type == Pointer::Down;
    }
    Input::Feed({type, position, touch});
}

} // namespace

// The raw SDL handles, freed by Backend's destructor. The video flag records that the subsystem
// was started, so it is shut down only then.
struct Backend::Sdl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool video = false;
};

std::unique_ptr<Backend> Backend::Open(const BackendOptions& options)
{
    std::unique_ptr<Backend> backend(new Backend());
    backend->options_ = options;
    // Sizes are forced into 1 to 8192: 0 becomes 1 and 10000 becomes 8192.
    backend->options_.width = std::clamp(options.width, 1, 8192);
    backend->options_.height = std::clamp(options.height, 1, 8192);
    backend->sdl_ = std::make_unique<Sdl>();
    backend->pacer_ = std::make_unique<FramePacer>();
    const BackendOptions& o = backend->options_;
    if (o.headless) {
        backend->headlessDevice_ = std::make_unique<HeadlessRenderDevice>(o.width, o.height);
    } else if (backend->OpenWindow()) {
        backend->windowDevice_ = std::make_unique<SdlRenderDevice>(backend->sdl_->renderer);
    } else {
        // Returning here destroys the half-built backend, so its destructor has to cope with
        // members that were not set yet.
        return nullptr;
    }
    backend->text_ = std::make_unique<SdlTextRasterizer>(o.fonts);
    if (!o.headless) {
        backend->soundOut_ = SdlAudioDevice::Open();
    }
    // Covers a headless run and a sound device that failed to open. From here on audio() has a
    // device to return.
    if (!backend->soundOut_) {
        backend->silent_ = std::make_unique<SilentAudioDevice>();
    }
    // The requested size goes in first because FitToWindow can return early, and then this is the
    // size that stands.
    Screen::width = o.width;
    Screen::height = o.height;
    if (!o.headless) {
        backend->FitToWindow();
    }
    TextRasterizer::SetCurrent(backend->text_.get());
    AudioDevice::SetCurrent(&backend->audio());
    // Clips made by an earlier device belong to it.
    ClipLibrary::Instance().Clear();
    return backend;
}

bool Backend::OpenWindow()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(Format("No display for a window: {0}", SDL_GetError()));
        return false;
    }
    sdl_->video = true;
    // Touches are handled as fingers; the mouse events SDL would make of them are not wanted.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // A screen taller or wider than the display opens shrunk to it; the picture keeps its pixels.
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        Log::Warning(Format("Display size unknown, the window opens as asked: {0}", SDL_GetError()));
    }
    PixelRect size = Letterbox::WindowFor(options_.width, options_.height, usable.w, usable.h);
    sdl_->window = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                    size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!sdl_->window) {
        Log::Error(Format("Window not created: {0}", SDL_GetError()));
        return false;
    }
    sdl_->renderer = CreateWindowRenderer(sdl_->window, options_.vsync);
    if (!sdl_->renderer) {
        return false;
    }
    return true;
}

void Backend::FitToWindow()
{
    int drawableWidth = 0, drawableHeight = 0, windowWidth = 0, windowHeight = 0;
    if (SDL_GetRendererOutputSize(sdl_->renderer, &drawableWidth, &drawableHeight) != 0) {
        Log::Error(Format("Window size unknown: {0}", SDL_GetError()));
        return;
    }
    // Drawing is measured in pixels but mouse events in window units, and the two differ on dense
    // displays: a window 400 units wide can have 800 pixels. Both sizes are needed to map one to
    // the other.
    SDL_GetWindowSize(sdl_->window, &windowWidth, &windowHeight);
    // The game draws on the whole window, whatever its shape: its canvas grows along the long
    // side (Canvas) instead of leaving bars.
    Letterbox box = Letterbox::Fit(drawableWidth, drawableHeight, windowWidth, windowHeight, drawableWidth,
                                   drawableHeight);
    // A minimised window has no pixels; the game keeps its last size until it comes back.
    if (box.empty()) {
        return;
    }
    letterbox_ = box;
    Screen::pixelsPerPoint = box.pixelsPerPoint.x;
    windowDevice_->SetArea(box.area);
    // This runs every frame, so the size is set and logged only when it has changed.
    if (Screen::width != box.area.width || Screen::height != box.area.height) {
        Screen::width = box.area.width;
        Screen::height = box.area.height;
        Log::Info(Format("Drawing at {0}x{1} of the window's {2}x{3} pixels", box.area.width, box.area.height,
                         drawableWidth, drawableHeight));
    }
}

Backend::~Backend()
{
    // The rasterizer is taken back only if it is still this backend's own; one installed since
    // then stays.
    if (TextRasterizer::Current() == text_.get()) {
        TextRasterizer::SetCurrent(nullptr);
    }
    // audio() dereferences one of the two devices, so their presence is tested first. A backend
    // whose window failed to open has neither.
    if ((soundOut_ || silent_) && &AudioDevice::Current() == &audio()) {
        AudioDevice::SetCurrent(nullptr);
        // The library lets go of its clips while the device that made them still exists.
        ClipLibrary::Instance().Clear();
    }
    soundOut_.reset();
    silent_.reset();
    text_.reset();
    // The render device draws with the SDL renderer, so it goes before the renderer, which in turn
    // goes before the window and the video subsystem.
    windowDevice_.reset();
    headlessDevice_.reset();
    if (sdl_) {
        if (sdl_->renderer) {
            SDL_DestroyRenderer(sdl_->renderer);
        }
        if (sdl_->window) {
            SDL_DestroyWindow(sdl_->window);
        }
        if (sdl_->video) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        }
    }
}

RenderDevice& Backend::device()
{
    // Open creates one of the two devices, and the window's is absent in a headless run.
    return windowDevice_ ? static_cast<RenderDevice&>(*windowDevice_) : *headlessDevice_;
}

AudioDevice& Backend::audio() { return soundOut_ ? static_cast<AudioDevice&>(*soundOut_) : *silent_; }

// Empties the event queue into Input and returns false once the user has asked to quit. The events
// queued after the quit are still handled.
bool Backend::PumpEvents()
{
    if (options_.headless) {
        return true;
    }
    bool open = true;
    // Every frame as well as on the window's events: some systems change the drawable's size
    // (a move to a screen of another density) without telling.
    FitToWindow();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: open = false; break;
        case SDL_WINDOWEVENT:
            // Pointer events after this one in the queue already belong to the new size.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
                FitToWindow();
            }
            // In these cases the window's picture may be gone or have the wrong size, so a new one
            // is requested even if the game itself has nothing new to show.
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED) {
                redraw_ = true;
            }
            break;
        case SDL_DISPLAYEVENT: FitToWindow(); break;
        case SDL_KEYDOWN:
            // Repeats are skipped, so holding the key down counts as one step back.
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) {
                Input::FeedBack();
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // After a reset the contents of render targets are lost, so the kept picture can't be
            // shown again and must be redrawn.
            windowDevice_->ForgetPicture();
            redraw_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                Feed(pointerDown_, e.type == SDL_MOUSEBUTTONDOWN ? Pointer::Down : Pointer::Up,
                     letterbox_.FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), false);
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                Feed(pointerDown_, Pointer::Move,
                     letterbox_.FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), false);
            }
            break;
        // SDL gives finger positions as fractions of the picture (its renderer's viewport).
        case SDL_FINGERDOWN:
            // A finger becomes the pointer only while no other finger leads and no press is held.
            // Further fingers are ignored, as their moves and lifts fail the id comparison below.
            if (primaryFinger_ < 0 && !pointerDown_) {
                primaryFinger_ = static_cast<long long>(e.tfinger.fingerId);
                Feed(pointerDown_, Pointer::Down, letterbox_.FromTouch(e.tfinger.x, e.tfinger.y), true);
            }
            break;
        case SDL_FINGERMOTION:
            if (static_cast<long long>(e.tfinger.fingerId) == primaryFinger_) {
                Feed(pointerDown_, Pointer::Move, letterbox_.FromTouch(e.tfinger.x, e.tfinger.y), true);
            }
            break;
        case SDL_FINGERUP:
            if (static_cast<long long>(e.tfinger.fingerId) == primaryFinger_) {
                // With -1 back in place, the next finger to touch can lead.
                primaryFinger_ = -1;
                Feed(pointerDown_, Pointer::Up, letterbox_.FromTouch(e.tfinger.x, e.tfinger.y), true);
            }
            break;
        default: break;
        }
    }
    return open;
}

void Backend::Present()
{
    if (windowDevice_) {
        windowDevice_->Present();
    }
}

bool Backend::HasEvents() const
{
    if (options_.headless) {
        return false;
    }
    // SDL_HasEvents looks only at what is already queued, so new events are gathered first. The
    // redraw flag is checked too, because the event that raised it has already left the queue.
    SDL_PumpEvents();
    return redraw_ || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

// Reads and clears the flag in one step, so a request is reported once.
bool Backend::TakeRedrawRequest() { return std::exchange(redraw_, false); }

double Backend::WaitForNextFrame(double idleSeconds)
{
    if (options_.headless) {
        // Headless runs get a fixed step at once, without waiting, so their timing doesn't depend
        // on the machine's speed.
        return Engine::FixedStep;
    }
#if defined(__EMSCRIPTEN__)
    // The page's frame returns to the browser, which calls the next one at its display's rate;
    // any wait here would hold the browser's thread (without ASYNCIFY SDL's waits spin).
    (void)idleSeconds;
    return pacer_->Restart();
#else
    // A rate of zero or below means 60.
    int target = Engine::Get().targetFrameRate > 0 ? Engine::Get().targetFrameRate : 60;
    // The limit is one and a half frames: at 60 a second, an idle time above 0.025 seconds sleeps
    // in the queue, and a shorter one goes to the pacer.
    if (idleSeconds * target > 1.5) {
        // Nothing to show before then: sleep in the event queue, not in a frame loop.
        int ms = static_cast<int>(std::min(idleSeconds, MaxIdleSleep) * 1000);
        // With no event to fill in, SDL leaves the one that woke it in the queue for PumpEvents.
        // The wait is at least 1 millisecond, even when the idle time rounds down to 0.
        SDL_WaitEventTimeout(nullptr, std::max(ms, 1));
        return pacer_->Restart();
    }
    // With vsync the display sets the pace, so the pacer gets 0 instead of a rate.
    return pacer_->WaitForNextFrame(options_.vsync ? 0 : target);
#endif
}

bool Backend::SaveScreenshot(const std::filesystem::path& path)
{
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    // If the pixels can't be read, the failure is logged and no file is written.
    if (!device().ReadPixels(rgba, width, height)) {
        Log::Error(Format("Screenshot not saved: {0}", path.string()));
        return false;
    }
    return SavePng(path, rgba, width, height);
}

} // namespace tw
