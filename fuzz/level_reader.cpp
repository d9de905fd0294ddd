// A level file as the board reads it: the record, then whether it fits the board.
#include "src/board/MapClass.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto level = tw::ReadMapClass(text, &error)) {
        tw::LevelFitsBoard(*level, &error);
        // What the authoring tool writes back must read again.
        tw::ReadMapClass(tw::json::Write(*level));
    }
    return 0;
}
