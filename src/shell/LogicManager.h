#pragma once

#include "engine/core/Component.h"
#include "src/profile/GameConfig.h"

namespace tw {

// The main scene's root controller: owns the authored tunables and catalogues.
class LogicManager : public Component {
public:
    static inline LogicManager* instance = nullptr;
    GameConfig config;

    // The live tunables, or the code defaults before the main scene exists.
    static const Tunables& Tunable();
    static const ISkin& Skins();
    static const ITask& Tasks();

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace tw
