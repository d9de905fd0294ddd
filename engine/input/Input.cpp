#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/gfx/Screen.h"
#include "engine/input/TapTarget.h"

#include <deque>

namespace tw {
namespace {

struct PointerState {
    std::deque<PointerEvent> queue;
    PointerFrame frame;
    bool seen = false;  // any event yet: before it the pointer is nowhere
    bool touch = false; // the last event came from a finger
    bool installed = false;
    int backsQueued = 0;
    bool backDown = false;
};

PointerState& State()
{
    static PointerState state;
    return state;
}

} // namespace

void Input::Install()
{
    auto& s = State();
    if (s.installed) {
        return;
    }
    s.installed = true;
    Engine::Get().AddHook(FrameHook::Input, [] {
        BeginFrame();
        EventSystem::Get().Process(frame());
        TapTarget::ProcessAll(frame());
    });
    Engine::Get().AddResetHook([] { Reset(); });
}

void Input::Feed(const PointerEvent& event) { State().queue.push_back(event); }

void Input::FeedBack() { ++State().backsQueued; }

bool Input::GetBackDown() { return State().backDown; }

bool Input::Pending() { return !State().queue.empty() || State().backsQueued > 0; }

void Input::BeginFrame()
{
    auto& s = State();
    PointerFrame& f = s.frame;
    f.down = f.up = false;
    // One back press a frame: two quick presses close two dialogs, not one twice.
    s.backDown = s.backsQueued > 0;
    if (s.backDown) {
        --s.backsQueued;
    }
    bool changed = false;
    while (!s.queue.empty()) {
        const PointerEvent& e = s.queue.front();
        bool press = e.type == PointerEvent::Type::Down, release = e.type == PointerEvent::Type::Up;
        // A second press or release waits for the next frame, and so does anything after a
        // release, so that the frame sees where the pointer was let go.
        if (((press || release) && changed) || f.up) {
            break;
        }
        if (press && !f.held) {
            f.held = f.down = changed = true;
            f.pressPosition = e.position;
        } else if (release && f.held) {
            f.held = false;
            f.up = changed = true;
        }
        // A repeated press (or a release without one) still tells where the pointer is.
        f.position = e.position;
        s.touch = e.touch;
        s.seen = true;
        s.queue.pop_front();
    }
    f.present = s.seen && (!s.touch || f.held || f.up);
}

float Input::TapSlopPixels() { return TapSlopPoints * Screen::pixelsPerPoint; }

bool Input::GetPointerDown() { return State().frame.down; }
bool Input::GetPointer() { return State().frame.held; }
bool Input::GetPointerUp() { return State().frame.up; }
Vec2 Input::pointerPosition() { return State().frame.position; }
Vec2 Input::pressPosition() { return State().frame.pressPosition; }
const PointerFrame& Input::frame() { return State().frame; }

void Input::Reset()
{
    auto& s = State();
    s.queue.clear();
    s.frame = {};
    s.seen = false;
    s.touch = false;
    s.backsQueued = 0;
    s.backDown = false;
}

} // namespace tw
