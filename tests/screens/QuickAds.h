#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/LocalAdsProvider.h"
#include "src/kit/AdManager.h"

#include <memory>
#include <string>
#include <string_view>

namespace tw::test {

// An ads service that fills every advert and closes it by itself, quickly.
inline void InstallAds(std::string_view mode)
{
    LocalAdsSettings settings;
    settings.mode = std::string(mode);
    settings.loadDelay = 0.1;
    settings.countdown = 0.5;
    settings.earlyClose = 0.2;
    settings.autoClose = true;
    AdsProvider::Install(std::make_unique<LocalAdsProvider>(settings));
    GameObject::Create("AdManager")->AddComponent<AdManager>();
    // The app-open advert of the start comes and goes first.
    Engine::Get().StepSeconds(1.5);
}

} // namespace tw::test
