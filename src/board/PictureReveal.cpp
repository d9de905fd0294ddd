/*
 * Plays the wave that ends a puzzle. It flags the board as revealing, measures the layer's rows,
 * then starts a tween on each visible piece, delayed by its distance from the top row. The tweens
 * run on after the return, and both flags are still set then.
 */
#include "src/board/PictureReveal.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "src/board/MapManager.h"

#include <algorithm>

namespace tw {

namespace {
constexpr float RowDelay = 0.04f;
constexpr float Pop = 0.22f;
constexpr float Hold = 0.2f;
constexpr float LongestWave = 0.45f; // a tall picture's rows follow each other faster
} // namespace

float RevealPicture(MapManager& board)
{
    board.isRevealing = true;
    board.waitmoving = true;
    const int last = board.GetNowGroup();
    board.AlphaOldGroup(last);
    LayerMap* layer = board.GetMapLayer();
    if (!layer) {
        return 0;
    }
    int top = 0, bottom = 0;
    bool any = false;
    for (auto& [g, group] : *layer) {
        for (auto& [key, block] : group) {
            top = any ? std::max(top, block->mapItem->y) : block->mapItem->y;
            bottom = any ? std::min(bottom, block->mapItem->y) : block->mapItem->y;
            any = true;
        }
    }
    // Twenty row gaps would take 0.8 s at 0.04, so the step drops to 0.45 / 20 = 0.0225. One row
    // or an empty layer gives 0 and avoids a division by zero.
    const float rowDelay = top > bottom ? std::min(RowDelay, LongestWave / static_cast<float>(top - bottom)) : 0;
    for (auto& [g, group] : *layer) {
        const bool fresh = g == last;
        for (auto& [key, block] : group) {
            if (!block->obj || !block->obj->activeSelf() || !block->trans) {
                continue;
            }
            Transform& piece = *block->trans;
            const float delay = static_cast<float>(top - block->mapItem->y) * rowDelay;
            // The new pixels grow into place; the finished ones swell and settle as the wave passes.
            piece.SetLocalScale(Vec3::One() * (fresh ? 0.4f : 1.0f));
            if (fresh) {
                Tweens::Scale(piece, 1.0f, Pop).SetDelay(delay).SetEase(Ease::OutBack);
            } else {
                // Two halves of Pop, so a finished piece settles just as a fresh one in its row
                // stops growing.
                Tweens::NewSequence()
                    .AppendInterval(delay)
                    .Append(Tweens::Scale(piece, 1.12f, Pop * 0.5f))
                    .Append(Tweens::Scale(piece, 1.0f, Pop * 0.5f))
                    .LinkTo(block->obj->Token());
            }
        }
    }
    // The bottom row's delay, its pop and a rest: 0.45 + 0.22 + 0.2 = 0.87 s for twenty gaps.
    return static_cast<float>(top - bottom) * rowDelay + Pop + Hold;
}

} // namespace tw
