#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/board/BoardControl.h"

#include <string_view>

namespace tw {

class Transform;

// A screen or dialog. Every one exists from the start of the main scene and is switched by
// activation: a caller activates its object and calls OnShow; it closes itself with Hide.
// A hidden screen keeps its state until its next OnShow; hiding ends its routines.
class ViewBase : public Component {
public:
    // The screen's own scene node, cached when the screen is made.
    Transform* trans = nullptr;
    // The board of the scene, handed over by the scene that builds the screen.
    WeakRef<BoardControl> board;

    virtual void OnShow() {}
    virtual void Hide();
    // Activates the screen's object, then calls OnShow.
    static void Open(ViewBase* view);

    // Puts a screen component on its root. Screens are made active (so their creation step
    // runs with the scene's) and the scene deactivates all but the home screen afterwards.
    template <typename T>
    static T* Attach(GameObject* root)
    {
        auto* view = root->AddComponent<T>();
        view->trans = &root->transform();
        return view;
    }

protected:
    // The board, or none, after a log line that names what this screen skipped for want of it.
    BoardControl* Board(std::string_view skipped) const;
};

} // namespace tw
