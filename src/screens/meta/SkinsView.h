#pragma once

#include "engine/core/GameObject.h"
#include "src/kit/ViewBase.h"
#include "src/profile/Catalogues.h"

#include <map>

namespace tw {

class Text;

// Every skin as a tile: the coin and advert ones unlock here, the ones play earns tell how
// in a hint bubble, and an unlocked one is put on the screws with a tap.
class SkinsView : public ViewBase {
public:
    static inline SkinsView* instance = nullptr;
    // The hint bubble hangs this far under the centre of its button, in canvas units.
    static constexpr float TipDrop = 50;

    // Tiles are cloned from `item` under `parent`. A tile has "MainBG" (its button, which Init
    // names "ClickSkin{index}"), "btnTip" (named "ClickTip{index}"), "SkinImage", "LockIcon",
    // "ADS", "EQUP" and a "Caption".
    Transform* parent = nullptr;
    GameObject::Template item;
    GameObject* tipPanel = nullptr;
    Transform* tipTrans = nullptr;
    Text* tipText = nullptr;
    std::map<int, GameObject*> skins;
    bool inited = false;

    static SkinsView* Build(Transform* canvas);

    void OnShow() override;
    void RefreshUI();
    void ClickItem(const Skin& skin);
    void ShowTip(const Skin& skin, Transform& button);
    void ClickClose();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Init();
};

} // namespace tw
