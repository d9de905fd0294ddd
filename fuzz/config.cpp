// The configuration files (tunables, skins, tasks) as the main scene loads them: the input
// stands for each of them in turn.
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "src/profile/GameConfig.h"

#include <unistd.h>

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
    for (const char* name : {"tunables", "skins", "tasks"}) {
        std::ofstream(dir / "config" / (std::string(name) + ".json"), std::ios::binary)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    tw::GameConfig config = tw::GameConfig::Load();
    // Timers and rewards are computed from the tunables: none of this may overflow.
    volatile std::int64_t seconds = config.tunables.NormalTimeOut * 60;
    volatile std::int32_t reward = config.tunables.CoinNormalAdd * 5 + config.tunables.CoinPuzzleAdd * 5;
    (void)seconds;
    (void)reward;
    return 0;
}
