/*
 * Walks the board from the layer in play to the last one and switches each live piece's object on
 * or off. Pieces in play are switched on untested; the others stay on only if their whole square
 * fits the plate.
 */
#include "src/board/PlateCulling.h"

#include "engine/core/GameObject.h"
#include "src/board/MapManager.h"
#include "src/board/PieceArt.h"
#include "src/board/ScrewItem.h"

#include <algorithm>

namespace tw {

void KeepInsidePlate(MapManager& board, const LayerExtent& plate)
{
    const bool puzzle = board.gameModel == Config::GameModel::Puzzle;
    const int groupInPlay = board.GetNowGroup();
    // A negative index starts the walk at 0, so the cast to an unsigned type cannot wrap.
    for (std::size_t i = static_cast<std::size_t>(std::max(board.nowLayerIndex, 0)); i < board.layers.size(); ++i) {
        const bool layerInPlay = static_cast<int>(i) == board.nowLayerIndex;
        for (auto& [g, group] : board.layers[i]) {
            // While a puzzle is revealing, even its group in play counts as finished.
            const bool finished = puzzle && (g != groupInPlay || board.isRevealing);
            for (auto& [key, block] : group) {
                GameObject* piece = block->obj.Get();
                if (!piece || piece->IsDestroying()) {
                    continue;
                }
                if (layerInPlay && !finished) {
                    piece->SetActive(true);
                    continue;
                }
                if (finished && block->mapItem->t == 1) {
                    continue; // a finished group's ad hole is gone for good
                }
                // A hidden piece is drawn small; a finished cell is a pixel as wide as the pitch.
                const float half = finished ? board.size * 0.5f
                                            : PieceArt::HoleDiameter * 0.5f * ScrewItem::HiddenScale;
                // A hidden piece reaches 1.8 * 0.5 * 0.72 = 0.648 from its centre: with maxX at 10
                // it shows up to x = 9.352.
                const Vec3 at = block->trans->position();
                piece->SetActive(at.x - half >= plate.minX && at.x + half <= plate.maxX && at.y - half >= plate.minY &&
                                 at.y + half <= plate.maxY);
            }
        }
    }
}

} // namespace tw
