/*
 * Reports the puzzle screen and the puzzle gallery as JSON, for checks that cannot look at the
 * screen. PictureJson samples the texture actually on display and lists a colour for each cell of
 * the board's layer; GalleryJson walks the gallery's items and reads the state of their child
 * objects. Both only read, starting from the static view instances, and give an empty result when
 * the view is absent.
 */
#include "src/screens/level/PuzzleInspector.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Inspector.h"
#include "engine/ui/Image.h"
#include "src/board/MapBlocks.h"
#include "src/screens/level/GamePuzzleView.h"
#include "src/screens/level/PuzzlePicture.h"
#include "src/screens/level/PuzzlesView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_set>

namespace tw {

namespace {

// Alpha is left out. The clamp keeps each channel within two digits, so the text fills the buffer
// exactly: seven characters and the terminator. A channel of 0.5 is 127.5, rounded to 128, so
// PictureGrey reads "#808080".
std::string Hex(Color c)
{
    auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return text;
}

// What a cell's square shows, from its lower-left pixel.
std::string Drawn(const Texture& texture, int x, int y)
{
    // One pixel is enough, as a cell's square has a single colour. The position is right only for
    // a texture drawn at GamePuzzleView::PixelsPerCell.
    const Color c = texture.GetPixel(x * GamePuzzleView::PixelsPerCell, y * GamePuzzleView::PixelsPerCell);
    if (c.a <= 0) {
        return "clear";
    }
    const std::string hex = Hex(c);
    // Compared as hex text, so a small rounding difference in the stored pixel does not matter.
    return hex == Hex(PictureGrey) ? "grey" : hex;
}

json::Value PictureJson()
{
    const GamePuzzleView* view = GamePuzzleView::instance;
    const Image* image = view ? view->miniImage : nullptr;
    json::Value out = json::Value::object();
    if (!image) {
        return out;
    }
    const auto& sprite = image->sprite();
    // An image may have no sprite yet; the size is then 0 x 0, the sprite null and the cell list
    // empty.
    const Texture* texture = sprite ? sprite->texture.get() : nullptr;
    out["sprite"] = sprite ? json::Value(sprite->name) : json::Value(nullptr);
    out["width"] = texture ? texture->width() : 0;
    out["height"] = texture ? texture->height() : 0;
    out["visible"] = image->gameObject().activeInHierarchy() && image->color().a > 0 && texture != nullptr;
    json::Value cells = json::Value::array();
    const BoardControl* board = view->board.Get();
    const MapLayer* layer = board ? board->GetLayerData() : nullptr;
    if (texture && layer) {
        std::unordered_set<std::string> seen;
        for (const MapItem& cell : layer->mapItems) {
            // The empty check comes first, so a cell without a hole colour does not use up the key
            // of a later one that has it.
            if (cell.hole.empty() || !seen.insert(BlockKey(cell)).second) {
                continue;
            }
            json::Value entry = json::Value::object();
            entry["x"] = cell.x;
            entry["y"] = cell.y;
            entry["g"] = cell.g;
            entry["drawn"] = Drawn(*texture, cell.x, cell.y);
            cells.push_back(std::move(entry));
        }
    }
    out["cells"] = std::move(cells);
    return out;
}

json::Value GalleryJson()
{
    json::Value items = json::Value::array();
    const PuzzlesView* view = PuzzlesView::instance;
    if (!view) {
        return items;
    }
    for (std::size_t i = 0; i < view->objs.size(); ++i) {
        Transform* entry = view->objs[i];
        const std::string number = std::to_string(i + 1);
        Transform* icon = entry->Find("Icon");
        Transform* locked = entry->Find("locked");
        // PuzzlesView::Init renames "btn" to "ClickItem1", "ClickItem2" and so on, so the item's
        // number is needed to find it.
        Transform* btn = entry->Find("ClickItem" + number);
        const Image* iconImage = icon ? icon->gameObject().GetComponent<Image>() : nullptr;
        const Image* face = nullptr;
        if (btn) {
            Transform* faceObject = btn->Find("Face");
            face = faceObject ? faceObject->gameObject().GetComponent<Image>() : btn->gameObject().GetComponent<Image>();
        }
        json::Value item = json::Value::object();
        item["index"] = static_cast<int>(i + 1);
        item["sprite"] = iconImage && iconImage->sprite() ? json::Value(iconImage->sprite()->name) : json::Value(nullptr);
        // White is the tint of a completed puzzle, black that of a silhouette; a missing icon also
        // reads "black".
        item["icon"] = iconImage && iconImage->color().r > 0.5f ? "white" : "black";
        item["locked"] = locked && locked->gameObject().activeSelf();
        item["btn"] = btn && btn->gameObject().activeSelf();
        // Compares the sprite object itself, not its look: 1 means the background used right after
        // a completed puzzle, and a missing button gives 0.
        item["btnSprite"] = face && face->sprite() == view->spBack[1] ? 1 : 0;
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace

void RegisterPuzzleInspector()
{
    Inspector::AddSection("picture", PictureJson);
    Inspector::AddSection("gallery", GalleryJson);
}

} // namespace tw
