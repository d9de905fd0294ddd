/*
 * Gives access to the tunables and catalogues of the live instance, or to default ones when there
 * is none. They are returned by reference, so one taken before the instance exists goes on showing
 * the defaults.
 */
#include "src/shell/LogicManager.h"

#include "src/shell/SingleInstance.h"

namespace tw {

namespace {
// Static, so the references handed out stay valid after the call.
const GameConfig& Defaults()
{
    static const GameConfig defaults{};
    return defaults;
}
} // namespace

const Tunables& LogicManager::Tunable() { return instance ? instance->config.tunables : Defaults().tunables; }
const ISkin& LogicManager::Skins() { return instance ? instance->config.iskin : Defaults().iskin; }
const ITask& LogicManager::Tasks() { return instance ? instance->config.itask : Defaults().itask; }

void LogicManager::Awake() { ClaimInstance(instance, *this); }

void LogicManager::OnDestroy() { ReleaseInstance(instance, *this); }

} // namespace tw
