#pragma once

#include "engine/core/Vector.h"
#include "engine/ui/EventSystem.h"

namespace tw {

// A raw pointer event from the backend (mouse or first finger) or from the QA harness, in
// screen pixels with the origin top-left.
struct PointerEvent {
    enum class Type { Down, Up, Move };
    Type type = Type::Move;
    Vec2 position;
    bool touch = false;
};

// The primary pointer, one state per frame. Events are queued as they come and taken in at
// the start of the frame; the state then holds for the whole frame. A frame takes at most one
// press or release, so a quick tap whose press and release arrive together still shows as
// down in one frame and up in the next.
class Input {
public:
    // Registers the frame hook: take in the pointer, then the UI event system, then world taps.
    // Safe to call more than once.
    static void Install();

    static void Feed(const PointerEvent& event);
    // The back key (Escape on a keyboard, a phone's back gesture): pressed this frame.
    static void FeedBack();
    static bool GetBackDown();
    // Whether events wait for the next frame (a release that came with its press).
    static bool Pending();

    // How far a press may wander and still be a tap, not a drag: about 8 CSS pixels, a
    // fingertip's tremble, in screen pixels.
    static constexpr float TapSlopPoints = 8;
    static float TapSlopPixels();

    // Went down this frame / is held / went up this frame.
    static bool GetPointerDown();
    static bool GetPointer();
    static bool GetPointerUp();
    static Vec2 pointerPosition();
    // Where the current (or last) press began.
    static Vec2 pressPosition();
    static const PointerFrame& frame();

    // Takes in the queued events for a new frame; the hook calls it.
    static void BeginFrame();
    static void Reset();
};

} // namespace tw
