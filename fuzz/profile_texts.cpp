// The profile's stored JSON texts and numbers, read as the game reads them when it starts.
// The input is split at its first line break: the puzzle text, then the task text.
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "src/profile/DataCenter.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = (tw::Log::SetEcho(false), true);
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto cut = text.find('\n');
    auto& store = tw::Prefs::Instance();
    store.DeleteAll();
    store.SetString("ipuzzle", text.substr(0, cut));
    store.SetString("taskdata", cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1));
    std::int32_t number = 0;
    std::memcpy(&number, data, size < sizeof number ? size : sizeof number);
    store.SetInt("level", number);
    // The lowest int has no negative: it stands for itself there.
    store.SetInt("coin", number == std::numeric_limits<std::int32_t>::min() ? number : -number);
    tw::DataCenter::Init();
    auto& profile = *tw::DataCenter::instance;
    profile.GetPuzzle(profile.level);
    profile.SavePuzzle();
    profile.GetTaskProgress(3).pg += 1;
    profile.SaveTask();
    profile.AddCoin(number);
    tw::DataCenter::Shutdown();
    return 0;
}
