// A level file as the board and the gallery read it: the record, whether it fits the board,
// the rule of a move played on each of its layers, and for one that fits, its picture as the
// gallery draws it.
#include "src/board/BoardRules.h"
#include "src/board/MapClass.h"
#include "src/screens/level/PuzzlePicture.h"
#include "src/screens/level/PuzzlesView.h"

#include <cstdint>
#include <string_view>

namespace {

// Plays the first allowed move of a layer, the way the board settles one, until none is left
// or a bound is reached (ice and covers make a layer end in few moves; the bound keeps a
// huge input quick).
void Play(std::vector<tw::MapItem> cells)
{
    for (const tw::MapItem& cell : cells) {
        tw::BoardRules::MechanicMisfit(cell);
    }
    tw::BoardRules::OpenSatisfiedLocks(cells);
    for (int moves = 0; moves < 64 && tw::BoardRules::AnyMoveLeft(cells); ++moves) {
        for (std::size_t from = 0; from < cells.size(); ++from) {
            if (!tw::BoardRules::CanLift(cells[from])) {
                continue;
            }
            std::size_t to = 0;
            while (to < cells.size() && (to == from || !tw::BoardRules::Takes(cells[to], cells[from]))) {
                ++to;
            }
            if (to < cells.size()) {
                tw::BoardRules::Move(cells, from, to);
                break;
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto level = tw::ReadMapClass(text, &error)) {
        if (tw::LevelFitsBoard(*level, &error)) {
            for (const tw::MapLayer& layer : level->layers) {
                // Each move scans the layer twice over: a shipped layer is far below this.
                if (layer.mapItems.size() <= 256) {
                    Play(layer.mapItems);
                }
            }
            tw::DrawPuzzlePicture(level->layers[0], level->xCount, level->yCount, tw::PuzzlesView::PixelsPerCell,
                                  std::nullopt, "fuzz");
        }
        // What the authoring tool writes back must read again.
        tw::ReadMapClass(tw::json::Write(*level));
    }
    return 0;
}
