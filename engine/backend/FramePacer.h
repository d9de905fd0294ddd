#pragma once

#include <cstdint>

namespace tw {

// Holds a window run to its target frame rate by sleeping out the rest of each frame.
class FramePacer {
public:
    // Waits until the next frame is due and returns the seconds since the previous one.
    // A target of 0 or less (or above 1000) runs unpaced.
    double WaitForNextFrame(int targetFrameRate);
    // After a sleep of the caller's own: the seconds since the previous frame, and the next
    // frame counted from now.
    double Restart();

private:
    std::uint64_t last_ = 0; // milliseconds
    double due_ = 0;         // milliseconds, fractional so that 60 fps does not drift to 62
};

} // namespace tw
