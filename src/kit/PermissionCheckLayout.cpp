#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "src/kit/LocalTxt.h"
#include "src/kit/PermissionCheck.h"
#include "src/kit/ui/UiKit.h"

namespace tw {

PermissionCheck* PermissionCheck::Build(Transform* canvas)
{
    // The check itself stays out of the canvas: only its panel is a screen, and only while up.
    auto* check = GameObject::Create("PermissionCheck")->AddComponent<PermissionCheck>();
    kit::DialogParts dialog = kit::Dialog("PermissionPanel", canvas, "", {880, 760});
    LocalTxt::Attach(*dialog.title, "PermissionTitle");
    Text* why = kit::Label("Why", dialog.content, "", kit::size::Body, false, kit::palette::Ink);
    kit::Place(&why->gameObject(), {0.5f, 1}, {0, -30}, {720, 260});
    why->bestFit = false;
    LocalTxt::Attach(*why, "PermissionText");
    kit::ButtonParts grant = kit::DialogPrimary(dialog, "ClickPermission", "");
    LocalTxt::Attach(*grant.label, "PermissionGrant");
    kit::OnClick(grant.button, [check] { check->ClickPermission(); });

    check->panel = dialog.root;
    dialog.root->SetActive(false);
    return check;
}

} // namespace tw
