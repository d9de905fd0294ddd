/*
 * Adds a dump section describing the running tutorial, read afresh from the live game view at each
 * request. The same keys are present in every case, with empty or null values when there is no
 * view or no active tutorial.
 */
#include "src/screens/level/TutorialInspector.h"

#include "engine/platform/Inspector.h"
#include "engine/ui/Text.h"
#include "src/screens/level/GameNormalView.h"
#include "src/screens/level/TutorialBase.h"
#include "src/screens/level/TutorialsGame.h"

namespace tw {
namespace {

json::Value TutorialJson()
{
    json::Value out = json::Value::object();
    const TutorialsGame* game = GameNormalView::instance ? GameNormalView::instance->tutorialsGame : nullptr;
    const bool active = game && game->active();
    out["active"] = active;
    out["step"] = game ? game->step() : std::string();
    // A target is given only during a named step; otherwise it is null, not stale coordinates.
    if (active && !game->step().empty()) {
        json::Value target = json::Value::object();
        target["layer"] = game->targetLayer();
        target["x"] = game->targetX();
        target["y"] = game->targetY();
        out["target"] = std::move(target);
    } else {
        out["target"] = nullptr;
    }
    // Dropping the overlay while inactive keeps an old tip text out of the dump.
    const TutorialBase* base = active ? game->tbase : nullptr;
    out["tip"] = base && base->tipText ? base->tipText->text() : std::string();
    out["blocking"] = base && base->blocking();
    return out;
}

} // namespace

void RegisterTutorialInspector() { Inspector::AddSection("tutorial", TutorialJson); }

} // namespace tw
