#include "src/screens/meta/RewardsInspector.h"

#include "engine/platform/Inspector.h"
#include "src/screens/meta/DailyView.h"

namespace tw {

void RegisterRewardsInspector()
{
    Inspector::AddSection("daily", [] { return DailyView::instance ? DailyView::instance->Dump() : json::Value::object(); });
}

} // namespace tw
