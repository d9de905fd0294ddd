#pragma once

#include "engine/backend/FontFaces.h"
#include "engine/backend/Letterbox.h"
#include "engine/gfx/Color.h"

#include <filesystem>
#include <memory>
#include <string>

namespace tw {

class AudioDevice;
class FramePacer;
class HeadlessRenderDevice;
class RenderDevice;
class SdlAudioDevice;
class SdlRenderDevice;
class SdlTextRasterizer;

struct BackendOptions {
    // No window: draw into a frame in memory on the CPU, play no sound.
    bool headless = false;
    // The game's screen in pixels. A window opens at this size and draws on all of it in real
    // pixels, whatever shape it is resized to.
    int width = 540;
    int height = 960;
    // The window's title.
    std::string title;
    bool vsync = false;
    FontFaces fonts;
};

// Everything that talks to SDL: the window and its render device (or the in-memory one), text,
// sound and events. Opening it installs the render size (Screen), the text rasterizer and the
// audio device for the engine; closing it takes them away again. One backend at a time.
//
// A frame of the app: PumpEvents → Engine::Step → BeginFrame / world / UI / EndFrame on
// device() and Present, when the picture changed → WaitForNextFrame (window runs).
class Backend {
public:
    // The longest sleep of an idle window: Engine::Step takes no more time than this in one
    // frame, so the game's clock keeps up with the wall's.
    static constexpr double MaxIdleSleep = 0.25;

    // Nothing (after a log line) when SDL can't give a window or a renderer.
    static std::unique_ptr<Backend> Open(const BackendOptions& options);
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    bool headless() const { return options_.headless; }
    RenderDevice& device();
    AudioDevice& audio();

    // Handles the window's events and feeds the primary pointer (the mouse, or the first
    // finger down) to Input in the game picture's pixels; false once the player has closed the
    // window. Screen follows the window's size.
    bool PumpEvents();
    // Whether events wait to be handled, or the window asked to be drawn again.
    bool HasEvents() const;

    // Shows the frame last drawn on device() in the window.
    void Present();
    // Whether the window needs its picture drawn again whatever changed (it was uncovered or
    // resized); asking clears it.
    bool TakeRedrawRequest();

    // Sleeps out the rest of the frame in window runs (by Engine::targetFrameRate, 60 when it
    // is unset). When nothing is due for `idleSeconds`, it sleeps that long instead (at most a
    // quarter of a second, so game time keeps up with the clock), or until an event comes.
    // Returns the seconds since the last frame, for Engine::Step. Headless runs return the
    // fixed step at once.
    double WaitForNextFrame(double idleSeconds = 0);

    // A pixel of the game's picture in window coordinates (a page's CSS pixels in a browser).
    Vec2 ToWindow(Vec2 pixel) const { return letterbox_.ToWindow(pixel); }

    // Writes the frame last ended (before it is shown, on a window) as a PNG.
    bool SaveScreenshot(const std::filesystem::path& path);

private:
    Backend() = default;
    bool OpenWindow();
    void FitToWindow();

    struct Sdl;
    BackendOptions options_;
    std::unique_ptr<Sdl> sdl_;
    std::unique_ptr<SdlRenderDevice> windowDevice_;
    std::unique_ptr<HeadlessRenderDevice> headlessDevice_;
    std::unique_ptr<SdlTextRasterizer> text_;
    std::unique_ptr<SdlAudioDevice> soundOut_;
    std::unique_ptr<AudioDevice> silent_;
    Letterbox letterbox_;
    long long primaryFinger_ = -1;
    bool pointerDown_ = false;
    bool redraw_ = true;
    std::unique_ptr<FramePacer> pacer_;
};

} // namespace tw
