#pragma once

namespace tw {

// Whether a page's animation frame has anything to do. The browser calls the game at its
// display's rate; a frame that would show the same picture as the last one is skipped, so an
// idle screen hands the thread back to the browser instead of stepping and drawing for nothing.
// It uses the notion a window's sleep uses: after a frame that drew, the next is due at once;
// otherwise when the next routine or delayed destroy is due, an event arrives, or the longest
// idle sleep has passed (so game time keeps up with the clock).
class FrameDue {
public:
    // After a frame played at `now` (seconds): whether it drew, and the seconds in which
    // nothing on screen can change without an event.
    void Played(double now, bool drew, double idleSeconds);
    bool Due(double now, bool eventsWaiting) const;

private:
    double dueAt_ = 0;
};

} // namespace tw
