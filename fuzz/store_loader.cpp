// A prefs.json as the store finds it at start-up, then saved again.
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::filesystem::path dir = [] {
        tw::Log::SetEcho(false);
        auto d = std::filesystem::temp_directory_path() / ("tw-fuzz-store-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    // A damaged file is set aside beside it: start every input in an empty folder.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::filesystem::remove_all(entry.path());
    }
    std::ofstream(dir / tw::Prefs::FileName, std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                                    static_cast<std::streamsize>(size));
    tw::Prefs prefs(dir);
    prefs.Dump();
    prefs.SetInt("coin", 1);
    prefs.Flush();
    tw::Prefs again(dir);
    return 0;
}
