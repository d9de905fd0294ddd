// A level file as the board and the gallery read it: the record, whether it fits the board,
// and for one that fits, its picture as the gallery draws it.
#include "src/board/MapClass.h"
#include "src/screens/level/PuzzlePicture.h"
#include "src/screens/level/PuzzlesView.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto level = tw::ReadMapClass(text, &error)) {
        if (tw::LevelFitsBoard(*level, &error)) {
            tw::DrawPuzzlePicture(level->layers[0], level->xCount, level->yCount, tw::PuzzlesView::PixelsPerCell,
                                  std::nullopt, "fuzz");
        }
        // What the authoring tool writes back must read again.
        tw::ReadMapClass(tw::json::Write(*level));
    }
    return 0;
}
