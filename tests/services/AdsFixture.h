#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/gfx/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Resources.h"
#include "engine/services/LocalAdsProvider.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIQuery.h"
#include "src/kit/AdManager.h"
#include "src/kit/AnalyticsReporter.h"
#include "tests/support/GameWorldFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tw::test {

// Quick adverts: they load in 0.1 s, pay after 0.5 s, and a no-reward one closes at 0.2 s.
inline LocalAdsSettings QuickAds()
{
    LocalAdsSettings settings;
    settings.loadDelay = 0.1;
    settings.countdown = 0.5;
    settings.earlyClose = 0.2;
    settings.autoClose = true;
    return settings;
}

// A fresh local ads provider and analytics log, an empty assets folder and preferences store,
// the pointer hooked in, and the wall clock standing still.
class ServicesTest : public GameWorldTest {
protected:
    void SetUp() override
    {
        GameWorldTest::SetUp();
        Clock::Set({2024, 3, 5, 10, 20, 30});
        AdsProvider::Install(std::make_unique<LocalAdsProvider>(QuickAds()));
        ads = LocalAdsProvider::Installed();
        AnalyticsSink::Install(std::make_unique<LocalAnalytics>());
        analytics = LocalAnalytics::Installed();
    }

    void TearDown() override { GameWorldTest::TearDown(); }

    // The services as the main scene holds them, past the app-open advert of start-up.
    void StartServices(const std::string& mode = "fill")
    {
        ASSERT_TRUE(ads->SetMode(mode));
        GameObject::Create("AdManager")->AddComponent<AdManager>();
        GameObject::Create("AnalyticsReporter")->AddComponent<AnalyticsReporter>();
        ASSERT_NE(AdManager::instance, nullptr);
        Engine::Get().StepSeconds(ads->settings().loadDelay + 0.2);
        for (int frame = 0; ads->IsShowing() && frame < 1200; ++frame) {
            Engine::Get().Step();
        }
        ASSERT_FALSE(ads->IsShowing()) << "the app-open advert never closed";
        // Lets the manager handle that close.
        Engine::Get().Step();
        sentAtStart_ = analytics->Sent().size();
    }

    // Taps the shown UI element of that name, over the frames a tap needs.
    static void Tap(const std::string& name)
    {
        RectTransform* target = UIQuery::FindShown(name);
        ASSERT_NE(target, nullptr) << name << " is not on screen";
        Vec2 at = UIQuery::ScreenCenter(*target);
        Input::Feed({PointerEvent::Type::Down, at, true});
        Input::Feed({PointerEvent::Type::Up, at, true});
        Engine::Get().StepFrames(2);
    }

    // The analytics events with this name sent since start-up.
    std::vector<AnalyticsEvent> Sent(const std::string& name) const
    {
        std::vector<AnalyticsEvent> found;
        const auto& sent = analytics->Sent();
        for (std::size_t i = sentAtStart_; i < sent.size(); ++i) {
            if (sent[i].event == name) {
                found.push_back(sent[i]);
            }
        }
        return found;
    }

    LocalAdsProvider* ads = nullptr;
    LocalAnalytics* analytics = nullptr;

private:
    std::size_t sentAtStart_ = 0;
};

} // namespace tw::test
