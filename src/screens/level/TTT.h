#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/board/MapClass.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tw {

class GameObject;
class GridLayout;
class Image;
class Text;
class Transform;

// The level authoring tool, a development aid no screen of the game opens. Test shows the
// first layer of the level `fileName` as a grid of coloured squares; Save renumbers that
// layer's cells by their place in the grid (rows counted from the bottom), writes the level as
// "<fileName>_new.txt" under the data folder's "Resources" folder and shows what it wrote in
// the second grid; Check lists what the project's level checker finds in the loaded level.
class TTT : public Component {
public:
    // Runs the level checker on a level text, named by its resource: one line per fault.
    using Checker = std::function<std::vector<std::string>(const std::string& name, const std::string& text)>;

    static inline TTT* instance = nullptr;

    std::string fileName;
    GridLayout* minimapgrid = nullptr;
    Image* minimamItem = nullptr;
    MapClass mapClass;
    MapClass mapClass2;
    std::map<std::string, Image*> minimaps;
    std::vector<WeakRef<GameObject>> objs;
    // The cells of the first grid by displayed row; empty positions hold placeholders.
    std::map<int, std::vector<MapItem*>> maps11;
    GridLayout* minimapgrid2 = nullptr;
    Image* minimamItem2 = nullptr;
    std::map<std::string, Image*> minimaps2;

    // Save writes below it; empty keeps the tool from writing at all.
    std::filesystem::path dataFolder;
    // None in builds without the level tools: Check says so.
    Checker levelChecker;
    // What the tool tells the developer, under the grids.
    Text* reportTxt = nullptr;

    // The file Save wrote last (empty before) and the checker's last lines.
    const std::filesystem::path& writtenPath() const { return writtenPath_; }
    const std::vector<std::string>& checkLines() const { return checkLines_; }

    // The tool's layout under `canvas`, for the level resource `name`.
    static TTT* Build(Transform* canvas, const std::string& name);

    void ClickTest();
    void ClickSave();
    void ClickCheck();
    void DrawMini();
    void DrawMini2();
    // The first cell of layer 0 whose "{x}_{y}" is `key`; none when there is no such cell.
    MapItem* GetExit(const std::string& key);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ClearGrid(std::map<std::string, Image*>& squares);
    Image* AddSquare(Image& source, GridLayout& grid);
    void Report(const std::string& text);

    bool loaded_ = false;
    std::deque<MapItem> placeholders_;
    std::filesystem::path writtenPath_;
    std::string savedLine_;
    std::vector<std::string> checkLines_;
};

} // namespace tw
