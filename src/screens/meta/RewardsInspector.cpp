/*
 * Publishes the state of the calendar and wheel views to the inspector and adds one command that
 * ends a turning wheel at a chosen angle, reaching each view through its static instance.
 */
#include "src/screens/meta/RewardsInspector.h"

#include "engine/core/Decimal.h"
#include "engine/platform/Inspector.h"
#include "src/screens/meta/DailyView.h"
#include "src/screens/meta/SpinWheelView.h"

#include <cmath>

namespace tw {
namespace {

// "wheel stop ANGLE": the turning ends at once with the wheel at ANGLE degrees.
InspectorReply Wheel(const std::vector<std::string>& args)
{
    float angle = 0;
    bool number = false;
    if (args.size() == 2 && args[0] == "stop") {
        std::optional<double> parsed = ParseDecimal(args[1]);
        number = parsed && std::isfinite(*parsed);
        angle = number ? static_cast<float>(*parsed) : 0.0f;
    }
    if (!number) {
        return {false, "usage: wheel stop ANGLE (degrees)"};
    }
    SpinWheelView* wheel = SpinWheelView::instance;
    // StopAt refuses once the wheel has begun to settle, so a late command gets the same answer as
    // one with no wheel.
    if (!wheel || !wheel->StopAt(angle)) {
        return {false, "the wheel is not turning"};
    }
    return {true, {}, 0};
}

} // namespace

void RegisterRewardsInspector()
{
    // The instance is looked up at each read, so an absent view gives an empty object.
    Inspector::AddSection("daily", [] { return DailyView::instance ? DailyView::instance->Dump() : json::Value::object(); });
    Inspector::AddSection("wheel",
                          [] { return SpinWheelView::instance ? SpinWheelView::instance->Dump() : json::Value::object(); });
    Inspector::AddCommand("wheel", Wheel);
}

} // namespace tw
