/*
 * Turns its node a little further in each LateUpdate, by game time or by a fixed step.
 */
#include "src/kit/AnimRotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace tw {

namespace {
constexpr float UnscaledStep = 0.01f;
} // namespace

void AnimRotate::Start() { trans = &transform(); }

void AnimRotate::LateUpdate()
{
    if (!trans) {
        return;
    }
    // With the fixed step the default -60 gives -0.6 degrees a frame, so the speed follows the
    // frame rate.
    const float step = timeSacle ? Time::deltaTime : UnscaledStep;
    trans->SetLocalEulerAngles(trans->localEulerAngles() + speedVec * step);
}

} // namespace tw
