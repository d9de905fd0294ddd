/*
 * Takes a level from text to screen and back: Test parses it into mapClass and draws it, Save
 * renumbers and writes it, Check hands it to a callback. The steps share mapClass and maps11,
 * whose raw pointers lead into mapClass's first layer or into placeholders_. Replacing the level
 * leaves those pointers stale, so a redraw has to follow at once. Save and Check do nothing but
 * report until a load has succeeded.
 */
#include "src/screens/level/TTT.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Resources.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/board/MapBlocks.h"
#include "src/kit/LocalInit.h"
#include "src/kit/SingleInstance.h"

#include <algorithm>

namespace tw {
namespace {

// Whether a step from `folder` down to `path` is a symbolic link: through one the tool would
// write over a file outside the data folder.
bool LeavesFolderByLink(const std::filesystem::path& folder, const std::filesystem::path& path)
{
    // The relative path is worked out from the text alone, so links are still visible as separate
    // steps. A step that doesn't exist yet is no link and passes, which lets Save create new
    // folders. The folder itself is not tested, only what lies below it.
    std::filesystem::path step = folder;
    for (const auto& part : path.lexically_relative(folder)) {
        step /= part;
        std::error_code ec;
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(step, ec))) {
            Log::Error("TTT: " + step.string() + " is a link; nothing is written through it");
            return true;
        }
    }
    return false;
}

constexpr const char* EmptyName = "--";

MapLayer* FirstLayer(MapClass& level) { return level.layers.empty() ? nullptr : &level.layers.front(); }

// Fixed columns of X and square cells as wide as the grid allows for the larger side.
void ShapeGrid(GridLayout& grid, int columns, int rows)
{
    auto* rect = RectTransform::Of(grid.gameObject());
    const float width = rect ? rect->rect().width : 0;
    // The larger count decides, so 5 columns by 8 rows in a width of 480 give squares of 60. The 1
    // avoids dividing by zero for an empty level.
    const float side = width / static_cast<float>(std::max({columns, rows, 1}));
    grid.constraintCount = std::max(columns, 1);
    grid.cellSize = {side, side};
}

// Colours each square under a cell of the layer and names it after its key.
void Paint(MapLayer* layer, std::map<std::string, Image*>& squares)
{
    if (!layer) {
        return;
    }
    for (const MapItem& cell : layer->mapItems) {
        // A cell with an unreadable colour or a position outside the grid is skipped, so its
        // square, if there is one, keeps the template's colour and the name "--". When two cells
        // share a key, the later one's colour wins.
        auto colour = ParseHtmlColor(cell.hole);
        auto it = squares.find(BlockKey(cell));
        if (!colour || it == squares.end()) {
            continue;
        }
        it->second->SetColor(*colour);
        it->second->gameObject().SetName(it->first);
    }
}

// A level resource names a file inside the assets: "maps/normal_3", never one outside them.
bool SafeResourceName(const std::string& name)
{
    const std::filesystem::path path(name);
    if (name.empty() || path.is_absolute() || path.has_root_name()) {
        return false;
    }
    // Compares whole path parts: "maps/../x" is refused, while "maps/a..b" is accepted.
    return std::none_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
}

} // namespace

void TTT::Awake()
{
    ClaimInstance(instance, *this);
    if (minimamItem) {
        minimamItem->gameObject().SetActive(false);
    }
    if (minimamItem2) {
        minimamItem2->gameObject().SetActive(false);
    }
}

void TTT::OnDestroy() { ReleaseInstance(instance, *this); }

void TTT::Report(const std::string& text)
{
    if (reportTxt) {
        reportTxt->SetText(text);
    }
}

void TTT::ClickTest()
{
    std::optional<std::string> text;
    if (SafeResourceName(fileName)) {
        text = Resources::Instance().LoadText(fileName);
    }
    std::string error;
    std::optional<MapClass> level = text ? ReadMapClass(*text, &error) : std::nullopt;
    if (level && !LevelFitsBoard(*level, &error)) {
        level.reset();
    }
    // A failed load returns before mapClass or loaded_ is touched, so the level loaded earlier
    // stays usable along with its grid.
    if (!level) {
        Log::Error("TTT: cannot load " + fileName + (error.empty() ? "" : ": " + error));
        Report(Format(LocalInit::Get("ToolLoadFailed"), fileName));
        return;
    }
    // This frees the cells maps11 points to; DrawMini empties that map before doing anything else.
    mapClass = std::move(*level);
    loaded_ = true;
    DrawMini();
    Report("");
}

// Copies the template's look onto a new object under the grid. The template is hidden, but the
// copy is an object of its own and starts with the placeholder name until Paint finds a cell for
// it.
Image* TTT::AddSquare(Image& source, GridLayout& grid)
{
    GameObject* square = CreateUIObject(EmptyName, &grid.transform());
    auto* image = square->AddComponent<Image>();
    image->SetSprite(source.sprite());
    image->type = source.type;
    image->border = source.border;
    image->borderScale = source.borderScale;
    image->SetColor(source.color());
    image->raycastTarget = false;
    objs.emplace_back(square);
    return image;
}

void TTT::ClearGrid(std::map<std::string, Image*>& squares)
{
    // Testing again redraws from scratch rather than piling squares on the old ones.
    for (auto& [key, image] : squares) {
        image->gameObject().SetActive(false);
        GameObject::Destroy(&image->gameObject());
    }
    squares.clear();
}

void TTT::DrawMini()
{
    // Emptied even when there is no grid to draw, because the old pointers may lead into a level
    // that has been replaced.
    maps11.clear();
    placeholders_.clear();
    if (!minimapgrid || !minimamItem) {
        return;
    }
    ClearGrid(minimaps);
    const int columns = mapClass.xCount, rows = mapClass.yCount;
    ShapeGrid(*minimapgrid, columns, rows);
    int n = 0;
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j, ++n) {
            const std::string key = BlockKey(i, j);
            // Keys run down each column while the display fills rows, so a square's place can
            // differ from its key. With 3 columns and 2 rows, key (1, 1) is made fourth, n = 3,
            // and lands first in row 1.
            minimaps[key] = AddSquare(*minimamItem, *minimapgrid);
            // The grid fills rows of X squares in the order they are made.
            const int row = n / columns;
            MapItem* cell = GetExit(key);
            if (!cell) {
                // A deque keeps references to its elements valid as it grows at the end; in a
                // vector, the pointers already stored in maps11 could dangle.
                MapItem& empty = placeholders_.emplace_back();
                empty.x = i;
                empty.y = j;
                cell = &empty;
            }
            maps11[row].push_back(cell);
        }
    }
    Paint(FirstLayer(mapClass), minimaps);
    minimapgrid->Apply();
}

// Searches from the front, so the first of several cells with the same key is returned. The
// pointer is good only while the layer's cell list stays unchanged.
MapItem* TTT::GetExit(const std::string& key)
{
    MapLayer* layer = FirstLayer(mapClass);
    if (!layer) {
        return nullptr;
    }
    for (MapItem& cell : layer->mapItems) {
        if (BlockKey(cell) == key) {
            return &cell;
        }
    }
    return nullptr;
}

void TTT::ClickSave()
{
    if (!loaded_) {
        Report(LocalInit::Get("ToolNothingLoaded"));
        return;
    }
    const int rows = mapClass.yCount;
    Log::Info("x=" + std::to_string(mapClass.xCount));
    Log::Info("y=" + std::to_string(rows));
    // Row 0 is the first row displayed and gets the highest y: with 4 rows it becomes y = 3 and
    // row 3 becomes y = 0. Placeholders are numbered too, but they are not part of mapClass and so
    // never reach the written text.
    for (int r = 0; r < rows; ++r) {
        auto it = maps11.find(r);
        if (it == maps11.end()) {
            continue;
        }
        for (std::size_t k = 0; k < it->second.size(); ++k) {
            it->second[k]->x = static_cast<int>(k);
            it->second[k]->y = rows - 1 - r;
        }
    }
    // With the rows gone, another Save without a new Test writes the coordinates as they now
    // stand.
    maps11.clear();
    placeholders_.clear();

    const std::string text = json::Write(mapClass);
    const std::filesystem::path path = dataFolder / "Resources" / (fileName + "_new.txt");
    std::error_code ec;
    // Has to come before the folders are created, since creating them would already follow a link.
    const bool linked = !dataFolder.empty() && LeavesFolderByLink(dataFolder, path);
    if (!linked) {
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    // On failure the path and message of the last successful save are kept.
    if (dataFolder.empty() || linked || ec || !WriteFileAtomically(path, text)) {
        Log::Error("TTT: cannot write " + path.string());
        Report(Format(LocalInit::Get("ToolSaveFailed"), path.string()));
        return;
    }
    writtenPath_ = path;
    savedLine_ = Format(LocalInit::Get("ToolSaved"), path.string());
    Report(savedLine_);
    // Parsed from the text in memory rather than the file, so the second grid shows what survives
    // writing and reading.
    if (auto written = ReadMapClass(text)) {
        mapClass2 = std::move(*written);
        DrawMini2();
    }
}

void TTT::DrawMini2()
{
    if (!minimapgrid2 || !minimamItem2) {
        return;
    }
    ClearGrid(minimaps2);
    const int columns = mapClass2.xCount, rows = mapClass2.yCount;
    ShapeGrid(*minimapgrid2, columns, rows);
    // Unlike DrawMini, this makes squares row by row, so key order and display order agree.
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            const std::string key = BlockKey(j, i);
            if (!minimaps2.count(key)) {
                minimaps2[key] = AddSquare(*minimamItem2, *minimapgrid2);
            }
        }
    }
    Paint(FirstLayer(mapClass2), minimaps2);
    minimapgrid2->Apply();
}

void TTT::ClickCheck()
{
    checkLines_.clear();
    if (!loaded_) {
        Report(LocalInit::Get("ToolNothingLoaded"));
        return;
    }
    if (!levelChecker) {
        checkLines_.push_back(LocalInit::Get("ToolNoChecker"));
    } else {
        // Sends the level in memory, so after a Save the checker sees the renumbered cells.
        checkLines_ = levelChecker(fileName, json::Write(mapClass));
        if (checkLines_.empty()) {
            checkLines_.push_back(LocalInit::Get("ToolNoFaults"));
        }
    }
    // What Save said stays in view above the checker's findings.
    std::string text = savedLine_;
    for (const auto& line : checkLines_) {
        text += (text.empty() ? "" : "\n") + line;
    }
    Report(text);
}

} // namespace tw
