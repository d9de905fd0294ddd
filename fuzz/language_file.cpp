// A language file as the game loads it, then each text as the labels fill it: its holes
// formatted and its line breaks replaced.
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "src/kit/LocalInit.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = (tw::Log::SetEcho(false), true);
    (void)quiet;
    tw::LanguageTable table;
    tw::ReadLanguageText(std::string_view(reinterpret_cast<const char*>(data), size), table);
    for (const auto& [key, text] : table) {
        tw::Format(text, 7, 2.5, "word");
        tw::ReplaceAll(text, "\\n", "\n");
    }
    return 0;
}
