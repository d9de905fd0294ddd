#pragma once

#include "engine/core/Component.h"
#include "engine/gfx/Color.h"
#include "engine/gfx/Texture.h"
#include "src/board/MapClass.h"

#include <functional>
#include <memory>

namespace tw {

class GameObject;
class MapManager;
class ParticleBurst;
class SpriteRenderer;
class Transform;

// One board piece: a hole and maybe a screw, drawn from the cell's own record.
class ScrewItem : public Component {
public:
    std::shared_ptr<MapItem> mapitem;
    // The board the piece sits on (it goes with it); none for a piece made alone.
    MapManager* board = nullptr;
    Transform* keyTrans = nullptr;
    GameObject* shadow = nullptr;
    std::shared_ptr<Sprite> holeNormal;
    std::shared_ptr<Sprite> holeAds;
    SpriteRenderer* holeSR = nullptr;
    SpriteRenderer* keySR = nullptr;
    SpriteRenderer* keyAnimSR = nullptr;
    SpriteRenderer* dingSR = nullptr;
    // The colour-blind symbols: on the screw head (it moves with the screw) and on the rim.
    SpriteRenderer* keySymbolSR = nullptr;
    SpriteRenderer* holeSymbolSR = nullptr;
    // Grows out of the hole while a Hint points at it.
    SpriteRenderer* hintSR = nullptr;
    GameObject* ads = nullptr;
    ParticleBurst* particle = nullptr;
    std::function<void()> onClick;
    bool canAction = false;
    bool ishide = false;
    Color keyColor = Color::White();
    Color holeColor = Color::White();

    // How a piece of a layer not in play is drawn: its colours darkened to this share, its size.
    static constexpr float HiddenShade = 0.35f;
    static constexpr float HiddenScale = 0.72f;

    void Init(std::shared_ptr<MapItem> item, std::function<void()> tapAction);
    void SetSkin();
    void RefreshColor();
    void CheckCanAction();
    void SetHide(bool hidden, float depth);
    void SetAlpha();
    void AnimUp();
    void AnimDown();
    void AnimFly(float x, float y, float z, std::function<void()> completion);
    void AnimFinish();
    void AnimHoleTip();
    // A ring grows out of the piece twice: how a Hint points at a hole and at its screw.
    void AnimRing();
    // A tap on a hole that does not take the lifted screw: the hole shakes its head.
    void AnimWrong();
    // Shows or hides the symbols as the setting, the colours and the piece's state say.
    void RefreshSymbols();
    // Shows the ice, cover or padlock the cell carries now.
    void RefreshMechanics();
    // The cell lost ice but stays frozen; lost its last ice; was uncovered; lost its padlock.
    void AnimChill();
    void AnimThaw();
    void AnimUncover();
    void AnimUnlock();
    // A tap on a screw that ice, a cover or a padlock holds.
    void AnimBlocked();
    // The pointer was pressed and released on this piece.
    void OnTap();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowScrew(bool shown);
    void PlayParticle();
    // A burst of another colour: ice shards, chain links.
    void PlayParticle(Color color);

    bool faded_ = false;
    int settingListener_ = 0;
};

} // namespace tw
