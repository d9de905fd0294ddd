/*
 * Each frame, Process finds the topmost graphic under the pointer and turns it into hover, press,
 * release and click calls on handler components. Events go to the nearest object at or above the
 * hit that has an enabled handler of the right kind. The targets found on press are kept as weak
 * references until release, because the objects may die in between. Hover is updated before
 * presses, and presses are handled before releases.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIWalk.h"

#include <algorithm>

namespace tw {
namespace {

// Walks from the hit object towards the root, so a label inside a button finds the button. Returns
// null when nothing on the way handles the event, or when `from` is null.
template <typename Handler>
GameObject* FindHandler(GameObject* from)
{
    for (GameObject* o = from; o; o = o->parentObject()) {
        for (const auto& c : o->components()) {
            if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) {
                return o;
            }
        }
    }
    return nullptr;
}

// Runs `call` on every enabled handler of the object. A handler may destroy or deactivate
// things, so each one is looked up again just before its turn.
template <typename Handler, typename Call>
void Execute(GameObject* object, Call call)
{
    if (!object || !object->activeInHierarchy()) {
        return;
    }
    // The list is gathered before the first call because a handler may change the object's
    // components while it runs. One destroyed meanwhile reads as null and is skipped.
    std::vector<WeakRef<Component>> handlers;
    for (const auto& c : object->components()) {
        if (dynamic_cast<Handler*>(c.get())) {
            handlers.emplace_back(c.get());
        }
    }
    for (auto& ref : handlers) {
        Component* c = ref.Get();
        if (c && c->isActiveAndEnabled()) {
            call(*dynamic_cast<Handler*>(c));
        }
    }
}

} // namespace

EventSystem& EventSystem::Get()
{
    static EventSystem system;
    return system;
}

EventSystem::EventSystem()
{
    Engine::Get().AddResetHook([this] { Reset(); });
}

void EventSystem::Reset()
{
    overUI_ = false;
    hovered_.Reset();
    hoverChain_.clear();
    pressRaw_.Reset();
    upTarget_.Reset();
    clickTarget_.Reset();
}

std::vector<UIRaycastHit> EventSystem::RaycastAll(Vec2 screenPoint) const
{
    std::vector<UIRaycastHit> hits;
    auto shown = CollectShownGraphics();
    // Walked backwards because what is drawn last lies on top.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        if (!it->graphic->raycastTarget || !it->blocksRaycasts) {
            continue;
        }
        if (it->graphic->Raycast(screenPoint)) {
            hits.push_back({it->graphic, &it->graphic->gameObject(), it->interactable});
        }
    }
    return hits;
}

bool EventSystem::RaycastHitsAnything(Vec2 screenPoint) const { return !RaycastAll(screenPoint).empty(); }

void EventSystem::Process(const PointerFrame& pointer)
{
    std::vector<UIRaycastHit> hits;
    if (pointer.present) {
        hits = RaycastAll(pointer.position);
    }
    const UIRaycastHit* top = hits.empty() ? nullptr : &hits.front();
    // Set even when the hit is in a locked group, so such UI still counts as being under the
    // pointer although it gets no events.
    overUI_ = top != nullptr;
    hovered_ = top ? WeakRef<GameObject>(top->object) : WeakRef<GameObject>();
    // A group that is not interactable still catches the pointer but tells nobody.
    GameObject* live = top && top->interactable ? top->object : nullptr;
    PointerEventData event{pointer.position, pointer.pressPosition, top ? top->object : nullptr};

    UpdateHover(live, event);

    if (pointer.down) {
        // This is the raw hit, while the two targets below may be ancestors of it. They can also
        // differ from each other, as each handler type is searched for separately.
        pressRaw_ = live;
        upTarget_ = FindHandler<IPointerUpHandler>(live);
        clickTarget_ = FindHandler<IPointerClickHandler>(live);
        Execute<IPointerDownHandler>(FindHandler<IPointerDownHandler>(live),
                                     [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
    }
    if (pointer.up) {
        // Targets are taken out and cleared before any handler runs, so pressed() already reads
        // null inside OnPointerUp and OnPointerClick.
        GameObject* upTarget = upTarget_.Get();
        GameObject* clickTarget = clickTarget_.Get();
        pressRaw_.Reset();
        upTarget_.Reset();
        clickTarget_.Reset();
        Execute<IPointerUpHandler>(upTarget, [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
        // The release must lead to the same click handler as the press. Pressing a button's label
        // and releasing on its background still clicks; releasing on another button does not,
        // though the first one gets its OnPointerUp.
        if (clickTarget && FindHandler<IPointerClickHandler>(live) == clickTarget) {
            Execute<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
        }
    }
}

void EventSystem::UpdateHover(GameObject* hit, const PointerEventData& event)
{
    // Holds the hit object and all its ancestors, so moving between two buttons in one panel sends
    // an exit to the first and an enter to the second, and nothing to the panel.
    std::vector<WeakRef<GameObject>> chain;
    for (GameObject* o = hit; o; o = o->parentObject()) {
        chain.emplace_back(o);
    }
    auto contains = [](const std::vector<WeakRef<GameObject>>& list, GameObject* o) {
        return std::any_of(list.begin(), list.end(), [o](const WeakRef<GameObject>& r) { return r.Get() == o; });
    };
    auto old = std::move(hoverChain_);
    // Stored before the handlers run; the loops use the local lists, so a Reset from a handler
    // does not disturb them.
    hoverChain_ = chain;
    for (auto& ref : old) {
        GameObject* o = ref.Get();
        if (o && !contains(chain, o)) {
            Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(event); });
        }
    }
    for (auto& ref : chain) {
        GameObject* o = ref.Get();
        if (o && !contains(old, o)) {
            Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(event); });
        }
    }
}

} // namespace tw
