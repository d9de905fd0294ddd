#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace tw {

class GameObject;
class Transform;

// Makes sure the game may write to shared storage before an action that needs it: granted, the
// action runs at once; not yet, a panel explains why and its button asks the system, and the
// action runs shortly after whatever the player answered. On the desktop it is always granted.
class PermissionCheck : public Component {
public:
    static constexpr const char* StoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";

    GameObject* panel = nullptr;
    std::function<void()> callback;

    // The check, with its panel over everything under `canvas`, hidden until it is needed.
    static PermissionCheck* Build(Transform* canvas);

    void RequestPermission(std::function<void()> call);
    void CheckPermission();
    void ClickPermission();

protected:
    void Awake() override;

private:
    Routine RunAfterAnswer();
};

} // namespace tw
