#include "src/kit/LogicManager.h"

#include "engine/core/Engine.h"
#include "engine/core/SingleInstance.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/RectTransform.h"
#include "src/kit/ViewBase.h"
#include "src/kit/ViewManager.h"
#include "src/profile/DataCenter.h"

namespace tw {

namespace {
const GameConfig& Defaults()
{
    static const GameConfig defaults{};
    return defaults;
}
} // namespace

const Tunables& LogicManager::Tunable() { return instance ? instance->config.tunables : Defaults().tunables; }
const ISkin& LogicManager::Skins() { return instance ? instance->config.iskin : Defaults().iskin; }
const ITask& LogicManager::Tasks() { return instance ? instance->config.itask : Defaults().itask; }

void LogicManager::Awake()
{
    // The profile comes first: every other object of the scene may read it when it is made.
    if (ClaimInstance(instance, *this)) {
        config = GameConfig::Load();
    }
    DataCenter::Init();
}

void LogicManager::Start()
{
    Engine::Get().targetFrameRate = FrameRate;
    // The home screen is active in the scene from the start; it only needs its OnShow. A
    // scene whose home screen is hidden has opened something else first.
    ViewBase* home = ViewManager::instance ? ViewManager::instance->homeView : nullptr;
    if (home && home->gameObject().activeInHierarchy()) {
        home->OnShow();
    }
    DataCenter::NotifyRefresh();
}

void LogicManager::OnDestroy() { ReleaseInstance(instance, *this); }

Vec3 LogicManager::GetUIPointFromWorld(const RectTransform& uiElement, Vec3 worldPoint) const
{
    if (!cameraWorld) {
        return {};
    }
    return GetUIPointFromScreen(uiElement, cameraWorld->WorldToScreenPoint(worldPoint));
}

Vec3 LogicManager::GetUIPointFromScreen(const RectTransform& uiElement, Vec3 screenPoint) const
{
    Vec2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(uiElement, {screenPoint.x, screenPoint.y}, local)) {
        return {};
    }
    return {local.x, local.y, 0};
}

} // namespace tw
