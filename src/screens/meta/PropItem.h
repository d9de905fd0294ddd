#pragma once

#include "engine/core/Component.h"
#include "src/profile/Config.h"

namespace tw {

class Text;

// A counter label that shows one of the profile's amounts and follows every change of it.
class PropItem : public Component {
public:
    Config::PropType pType = Config::PropType::Coin;
    Text* label = nullptr;

    // Puts a counter of `type` on the label's object.
    static PropItem* Attach(Text& label, Config::PropType type);

    void RefreshUI();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int notifyId_ = 0;
};

} // namespace tw
