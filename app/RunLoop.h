#pragma once

#include "app/FrameDue.h"
#include "engine/gfx/FrameRecorder.h"
#include "engine/gfx/WorldRenderer.h"
#include "engine/ui/UIRenderer.h"

#include <filesystem>
#include <optional>

namespace tw {

class Backend;

// What every run needs at each frame, as engine hooks: the wall clock moves with unscaled
// time, and the preferences store is written at the end of any frame that changed it (and,
// in a browser, copied to its storage).
// Removed again when this goes.
class FrameServices {
public:
    FrameServices();
    ~FrameServices();
    FrameServices(const FrameServices&) = delete;
    FrameServices& operator=(const FrameServices&) = delete;

private:
    int clockHook_ = 0;
    int prefsHook_ = 0;
};

// Plays frames on a backend: events in, one engine step, the picture out. A window run draws
// and shows a frame only when its picture differs from the one on screen, keeps to the target
// frame rate while anything moves, and otherwise sleeps until an event or the next thing due
// (a routine's wait, a delayed destroy). Headless runs step a fixed 1/60 s as fast as they can
// and draw only when a screenshot is taken.
class RunLoop {
public:
    // No frame limit when `maxFrames` is empty.
    RunLoop(Backend& backend, std::optional<int> maxFrames);

    // One frame; false, playing none, once the window is closed or the limit is reached.
    bool Frame();
    // Whether a frame now would do anything: for a page, whose browser calls it at every
    // animation frame whether or not the picture can change.
    bool Due() const;
    // Draws the current state and saves it as a PNG.
    bool Screenshot(const std::filesystem::path& file);
    int framesPlayed() const { return played_; }

private:
    // Draws the frame on the device when it differs from the one last shown.
    bool Draw();
    // Unscaled seconds in which nothing on screen can change without an event.
    static double SecondsUntilDue();

    Backend& backend_;
    std::optional<int> maxFrames_;
    int played_ = 0;
    bool closed_ = false;
    bool firstFrameShown_ = false;
    double delta_;
    FrameDue due_;
    WorldRenderer world_;
    UIRenderer ui_;
    FrameRecorder recorder_;
};

} // namespace tw
