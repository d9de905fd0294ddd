#include "src/screens/level/PuzzlePicture.h"

#include "engine/core/Log.h"
#include "src/board/MapClass.h"

#include <unordered_set>

namespace tw {

namespace {
// Far beyond any level: a damaged file must not ask for a giant texture.
constexpr int MaxCells = 512;
} // namespace

std::shared_ptr<Sprite> DrawPuzzlePicture(const MapLayer& layer, int xCount, int yCount, int scale,
                                          std::optional<int> groupInPlay, std::string name)
{
    if (xCount <= 0 || yCount <= 0 || xCount > MaxCells || yCount > MaxCells || scale <= 0) {
        Log::Warning("picture " + name + ": no picture of " + std::to_string(xCount) + " x " +
                     std::to_string(yCount) + " cells");
        return nullptr;
    }
    const int width = scale * xCount;
    const int height = scale * yCount;
    auto texture = std::make_shared<Texture>(width, height, FilterMode::Point);
    texture->Fill(Color::Clear());
    // Each place is drawn by the first cell that names it, as the board keeps the first one.
    std::unordered_set<long long> drawn;
    for (const MapItem& cell : layer.mapItems) {
        auto colour = ParseHtmlColor(cell.hole);
        // A cell off the grid has no place in the picture.
        if (cell.hole.empty() || !colour || cell.x < 0 || cell.y < 0 || cell.x >= xCount || cell.y >= yCount) {
            continue;
        }
        if (!drawn.insert(static_cast<long long>(cell.x) * yCount + cell.y).second) {
            continue;
        }
        const Color pixel = groupInPlay && cell.g > *groupInPlay ? PictureGrey : colour->WithAlpha(1);
        for (int py = 0; py < scale; ++py) {
            for (int px = 0; px < scale; ++px) {
                texture->SetPixel(cell.x * scale + px, cell.y * scale + py, pixel);
            }
        }
    }
    texture->Apply();
    return Sprite::Create(std::move(texture), 0.5f, 0.5f, 100, std::move(name));
}

} // namespace tw
