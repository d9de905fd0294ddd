#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/board/BoardControl.h"
#include "src/board/MapClass.h"

#include <string>
#include <vector>

namespace tw {

class GameObject;
class Image;
class Text;
class Transform;

// The small card that brings in a new kind of piece: the first level holding a frozen, a
// covered or a padlocked screw names it, once per installation. While it is up it covers the
// screen, so the board takes no tap; a tap anywhere closes it, and the next unseen one follows.
class MechanicCard : public Component {
public:
    static inline MechanicCard* instance = nullptr;
    static constexpr const char* SeenKeyPrefix = "MechanicSeen_";

    GameObject* panel = nullptr;
    Text* title = nullptr;
    Text* line = nullptr;
    // One picture per mechanic, in the order of Mechanics().
    std::vector<GameObject*> pictures;

    static MechanicCard* Build(Transform* canvas);
    // The mechanics in the order their cards come: "ice", "hidden", "lock".
    static const std::vector<std::string>& Mechanics();
    // The mechanics a level holds, in that order.
    static std::vector<std::string> In(const MapClass& level);

    // Shows the card of the first mechanic of `level` not yet seen, holding `board` still while
    // it is up; nothing when all are seen.
    void Offer(const MapClass& level, WeakRef<BoardControl> board);
    void ClickCloseCard();

    bool active() const;
    const std::string& mechanic() const { return shown_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Show(const std::string& mechanic);

    std::string shown_;
    std::vector<std::string> queue_;
    WeakRef<BoardControl> board_;
};

void RegisterMechanicCardInspector();

} // namespace tw
