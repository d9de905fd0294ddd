/*
 * Gathers the graphics to draw or hit-test by walking each canvas from its root down. GroupState
 * carries opacity and input flags along the way; it is passed by value, so a group affects its own
 * subtree and not its siblings. The list holds plain pointers and should be used before objects
 * are destroyed.
 */
#include "engine/ui/UIWalk.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayout.h"

namespace tw {
namespace {

struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    void Apply(const GameObject& object)
    {
        for (const auto& c : object.components()) {
            auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (group && group->enabled()) {
                // Opacity multiplies while the flags can only turn off: under a group that is not
                // interactable, a child group cannot turn input back on.
                alpha *= group->alpha();
                interactable = interactable && group->interactable;
                blocksRaycasts = blocksRaycasts && group->blocksRaycasts;
            }
        }
    }
};

void Walk(GameObject& object, Canvas& canvas, GroupState state, bool isCanvasRoot, std::vector<ShownGraphic>& out)
{
    if (!object.activeSelf()) {
        return;
    }
    // A nested canvas draws in its own pass.
    if (!isCanvasRoot && object.GetComponent<Canvas>()) {
        return;
    }
    state.Apply(object);
    // Grids run before the children are visited, so a nested grid is applied after the one that
    // places it.
    for (const auto& c : object.components()) {
        if (auto* grid = dynamic_cast<GridLayout*>(c.get()); grid && grid->enabled()) {
            grid->Apply();
        }
    }
    // An object's own graphics go in before its children's, so children are drawn over them.
    // Graphics with zero alpha are kept; UIRenderer skips them.
    for (const auto& c : object.components()) {
        auto* graphic = dynamic_cast<Graphic*>(c.get());
        if (graphic && graphic->isActiveAndEnabled()) {
            out.push_back({graphic, &canvas, state.alpha, state.interactable, state.blocksRaycasts});
        }
    }
    for (std::size_t i = 0; i < object.children().size(); ++i) {
        Walk(*object.children()[i], canvas, state, false, out);
    }
}

} // namespace

std::vector<ShownGraphic> CollectShownGraphics()
{
    std::vector<ShownGraphic> out;
    for (Canvas* canvas : Canvas::All()) {
        GroupState state;
        // Groups above the canvas still apply to it. The order of climbing does not matter to a
        // product or a logical and.
        for (GameObject* up = canvas->gameObject().parentObject(); up; up = up->parentObject()) {
            state.Apply(*up);
        }
        Walk(canvas->gameObject(), *canvas, state, true, out);
    }
    return out;
}

} // namespace tw
