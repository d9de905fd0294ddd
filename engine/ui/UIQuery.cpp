/*
 * Answers questions about the UI on screen by walking the live canvases afresh on each call.
 * ShownObjects lists active objects in drawing order with their opacity; FindShown and
 * ShownButtons read that list backwards, so what is drawn last is looked at first. ActiveLabels
 * works from the collected graphics instead. The results are a snapshot: pointers in them do not
 * keep objects alive.
 */
#include "engine/ui/UIQuery.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIWalk.h"

namespace tw {
namespace {

struct ShownObject {
    GameObject* object;
    float alpha;
};

// Several enabled groups on one object multiply: 0.5 and 0.5 give 0.25. With none the result is 1.
float GroupAlpha(const GameObject& object)
{
    float alpha = 1;
    for (const auto& c : object.components()) {
        auto* group = dynamic_cast<const CanvasGroup*>(c.get());
        if (group && group->enabled()) {
            alpha *= group->alpha();
        }
    }
    return alpha;
}

void Walk(GameObject& object, float alpha, bool isCanvasRoot, std::vector<ShownObject>& out)
{
    // An inactive object hides its whole subtree. A nested canvas is left to its own turn in
    // ShownObjects, or its objects would be listed twice.
    if (!object.activeSelf() || (!isCanvasRoot && object.GetComponent<Canvas>())) {
        return;
    }
    alpha *= GroupAlpha(object);
    out.push_back({&object, alpha});
    for (std::size_t i = 0; i < object.children().size(); ++i) {
        Walk(*object.children()[i], alpha, false, out);
    }
}

bool EndsWithPath(std::string_view path, std::string_view tail)
{
    if (tail.empty() || path.size() < tail.size() || !path.ends_with(tail)) {
        return false;
    }
    // The match must start at a whole name: "btnPlay" fits "HomeView/btnPlay", but "Play" does
    // not.
    return path.size() == tail.size() || path[path.size() - tail.size() - 1] == '/';
}

} // namespace

std::string UIQuery::PathOf(const GameObject& object)
{
    std::string path = object.name();
    for (const GameObject* o = object.parentObject(); o; o = o->parentObject()) {
        // Built from the object upwards, so each parent goes in front. Siblings of the same name
        // share a path.
        path = o->name() + "/" + path;
    }
    return path;
}

namespace {

// Whether a tap at `screen` lands on `target` (or on something inside it), not on a dialog
// or overlay above it.
bool TapReaches(const GameObject& target, Vec2 screen)
{
    auto hits = EventSystem::Get().RaycastAll(screen);
    if (hits.empty()) {
        return false;
    }
    // Only the first hit counts. Climbing from it lets a label or picture inside a button count as
    // the button.
    for (const GameObject* o = hits.front().object; o; o = o->parentObject()) {
        if (o == &target) {
            return true;
        }
    }
    return false;
}

// Every active object under an active canvas, in drawing order, with its group opacity.
std::vector<ShownObject> ShownObjects()
{
    // Layouts place their cells while the graphics are gathered.
    CollectShownGraphics();
    std::vector<ShownObject> shown;
    for (Canvas* canvas : Canvas::All()) {
        float alpha = 1;
        // The walk starts at the canvas itself, so groups on objects above it have to be
        // multiplied in here.
        for (GameObject* up = canvas->gameObject().parentObject(); up; up = up->parentObject()) {
            alpha *= GroupAlpha(*up);
        }
        Walk(canvas->gameObject(), alpha, true, shown);
    }
    return shown;
}

} // namespace

std::vector<std::string> UIQuery::ShownButtons()
{
    std::vector<std::string> paths;
    auto shown = ShownObjects();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        auto* button = it->object->GetComponent<Button>();
        auto* rect = RectTransform::Of(*it->object);
        if (!button || !button->enabled() || !button->IsInteractable() || !rect || it->alpha <= 0) {
            continue;
        }
        Rect onScreen = rect->screenRect();
        // The size and opacity checks come first, so the raycast runs only for buttons that could
        // be pressed.
        if (onScreen.width > 0 && onScreen.height > 0 && TapReaches(*it->object, ScreenCenter(*rect))) {
            paths.push_back(PathOf(*it->object));
        }
    }
    return paths;
}

RectTransform* UIQuery::FindShown(std::string_view nameOrPath)
{
    auto shown = ShownObjects();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        auto* rect = RectTransform::Of(*it->object);
        if (!rect || it->alpha <= 0 || !EndsWithPath(PathOf(*it->object), nameOrPath)) {
            continue;
        }
        // A match without size is passed over and the search goes on, so a collapsed object does
        // not hide a visible one of the same name.
        Rect onScreen = rect->screenRect();
        if (onScreen.width > 0 && onScreen.height > 0) {
            return rect;
        }
    }
    return nullptr;
}

Vec2 UIQuery::CanvasCenter(const RectTransform& element) { return element.canvasCenter(); }

Vec2 UIQuery::ScreenCenter(const RectTransform& element) { return Canvas::CanvasToScreen(element.canvasCenter()); }

std::vector<UIQuery::Label> UIQuery::ActiveLabels()
{
    std::vector<Label> labels;
    // Opacity is not checked, so a label faded out by a group is still listed. Its text is the
    // string as set, with any colour tags.
    for (const auto& shown : CollectShownGraphics()) {
        if (auto* text = dynamic_cast<Text*>(shown.graphic)) {
            labels.push_back({PathOf(text->gameObject()), text->text()});
        }
    }
    return labels;
}

} // namespace tw
