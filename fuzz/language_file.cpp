// A language file as the game loads it.
#include "engine/core/Log.h"
#include "src/shell/LocalInit.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = (tw::Log::SetEcho(false), true);
    (void)quiet;
    tw::LanguageTable table;
    tw::ReadLanguageText(std::string_view(reinterpret_cast<const char*>(data), size), table);
    return 0;
}
