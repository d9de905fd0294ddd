// The configuration files as the game loads them: the input stands for each of them in turn
// (tunables, skins, tasks, the daily calendar, the prop shop, the wheel and the adverts), and
// what the game computes from them may not overflow.
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "src/kit/AdsConfig.h"
#include "src/profile/GameConfig.h"
#include "src/screens/meta/BuyItemView.h"
#include "src/screens/meta/DailyView.h"
#include "src/screens/meta/SpinWheelView.h"

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::filesystem::path dir = [] {
        tw::Log::SetEcho(false);
        auto d = std::filesystem::temp_directory_path() / ("tw-fuzz-config-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d / "config");
        tw::Resources::Instance().SetRoot(d);
        return d;
    }();
    for (const char* name : {"tunables", "skins", "tasks", "daily", "shop", "spinwheel", "ads"}) {
        std::ofstream(dir / "config" / (std::string(name) + ".json"), std::ios::binary)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    tw::GameConfig config = tw::GameConfig::Load();
    // Timers and rewards are computed from the tunables: none of this may overflow.
    volatile std::int64_t seconds = config.tunables.NormalTimeOut * 60;
    volatile std::int32_t reward = config.tunables.CoinNormalAdd * 5 + config.tunables.CoinPuzzleAdd * 5;
    for (const tw::Skin& skin : config.iskin.skins) {
        // A coin skin's price is taken from the balance.
        volatile std::int32_t paid = -skin.condition;
        (void)paid;
    }
    for (const tw::Task& task : config.itask.tasks) {
        volatile std::int32_t paid = task.amount * 2;
        (void)paid;
    }
    for (const tw::DailyView::Day& day : tw::DailyView::Calendar::Load().days) {
        for (const tw::DailyView::Rewards& daily : day.rewards) {
            // Doubled after a video.
            volatile std::int32_t paid = daily.amount * 2;
            (void)paid;
        }
    }
    const tw::BuyItemView::Offers offers = tw::BuyItemView::LoadOffers();
    for (const auto* list : {&offers.swapList, &offers.autoList}) {
        for (const tw::BuyItemView::BuyItem& offer : *list) {
            volatile std::int32_t paid = -offer.price;
            (void)paid;
        }
    }
    // A wheel at its fastest stops within a minute.
    const tw::SpinWheelView::Speeds speeds = tw::SpinWheelView::Speeds::Load();
    if (!(speeds.maxSpeedOfAnimation <= tw::SpinWheelView::Speeds::MaxSpeed) ||
        !std::isfinite(speeds.minSpeedOfAnimation)) {
        __builtin_trap();
    }
    (void)tw::LoadAdsConfig();
    (void)seconds;
    (void)reward;
    return 0;
}
