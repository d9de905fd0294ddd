/*
 * Builds the authoring screen in code and wires it to a TTT component on its root. SquareGrid
 * makes each framed grid and passes its template square back through a pointer. Build then fills
 * in the component's fields while the root is inactive, and activates it last.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/kit/LocalTxt.h"
#include "src/kit/ui/UiKit.h"
#include "src/screens/level/TTT.h"

namespace tw {
namespace {

constexpr float GridSide = 480;
constexpr float GridTop = -300;

// A titled frame with a grid of squares in it, and the hidden square the grid is made of.
GridLayout* SquareGrid(Transform* parent, const std::string& name, const char* captionKey, float x, Image** square)
{
    Text* caption = kit::Label(name + "Caption", parent, "", kit::size::Body, true);
    kit::Place(&caption->gameObject(), {0.5f, 1}, {x, GridTop + 80}, {GridSide, 64});
    LocalTxt::Attach(*caption, captionKey);
    Image* frame = kit::Panel(name + "Frame", parent, kit::palette::Plate, 24);
    kit::Place(&frame->gameObject(), {0.5f, 1}, {x, GridTop + 10}, {GridSide + 20, GridSide + 20});
    frame->raycastTarget = false;

    GameObject* object = CreateUIObject(name, parent);
    kit::Place(object, {0.5f, 1}, {x, GridTop}, {GridSide, GridSide});
    auto* grid = object->AddComponent<GridLayout>();
    // ShapeGrid divides the whole width among the squares, so any gap would push a full row past
    // the grid's side.
    grid->spacing = {0, 0};
    // The alpha below 1 has a second use: the inspector dump takes it to mean that no cell
    // coloured the square.
    Image* item = kit::Panel(name + "Item", &object->transform(), {0, 0, 0, 0.22f}, 6);
    item->raycastTarget = false;
    *square = item;
    return grid;
}

} // namespace

TTT* TTT::Build(Transform* canvas, const std::string& name)
{
    GameObject* root = kit::ScreenRoot("TTT", canvas);
    kit::Background(&root->transform());
    Transform* t = &root->transform();

    Text* title = kit::Label("Title", t, "", kit::size::Heading, true);
    kit::Place(&title->gameObject(), {0.5f, 1}, {0, -60}, {960, 100});
    LocalTxt::Attach(*title, "ToolTitle");
    Text* file = kit::Label("fileName", t, name, kit::size::Body, false);
    kit::Place(&file->gameObject(), {0.5f, 1}, {0, -160}, {960, 56});

    // The squares are made under the grids before the tool's own set-up hides their templates.
    Image* item = nullptr;
    Image* item2 = nullptr;
    // Centres 520 apart with grids 480 wide leave a gap of 40 between the two.
    GridLayout* grid = SquareGrid(t, "minimapgrid", "ToolSource", -260, &item);
    GridLayout* grid2 = SquareGrid(t, "minimapgrid2", "ToolResult", 260, &item2);

    Image* panel = kit::Panel("Report", t, kit::palette::Strip, 32);
    kit::Place(&panel->gameObject(), {0.5f, 1}, {0, GridTop - GridSide - 60}, {1000, 700});
    panel->raycastTarget = false;
    Text* report = kit::Label("reportTxt", &panel->transform(), "", kit::size::Body - 8, false, Color::White(),
                              HorizontalAlign::Left);
    // A long list from the checker keeps its text size and runs down from the top.
    report->bestFit = false;
    report->verticalAlignment = VerticalAlign::Top;
    kit::Fill(&report->gameObject(), 32);

    // Awake hides the templates through the tool's fields, so it must not run while they are still
    // null. Keeping the root inactive holds it back until the assignments below are done.
    root->SetActive(false);
    auto* tool = root->AddComponent<TTT>();
    tool->fileName = name;
    tool->minimapgrid = grid;
    tool->minimamItem = item;
    tool->minimapgrid2 = grid2;
    tool->minimamItem2 = item2;
    tool->reportTxt = report;

    const struct {
        const char* name;
        const char* key;
        void (TTT::*click)();
        Color face, edge;
    } buttons[] = {
        {"ClickTest", "ToolTest", &TTT::ClickTest, kit::palette::Blue, kit::palette::BlueEdge},
        {"ClickSave", "ToolSave", &TTT::ClickSave, kit::palette::Green, kit::palette::GreenEdge},
        {"ClickCheck", "ToolCheck", &TTT::ClickCheck, kit::palette::Orange, kit::palette::OrangeEdge},
    };
    // The buttons stand at -340, 0 and 340; at 300 wide, they are 40 apart.
    float x = -340;
    for (const auto& b : buttons) {
        kit::ButtonParts button = kit::PrimaryButton(b.name, t, "", {300, 140}, b.face, b.edge);
        kit::Place(button.object, {0.5f, 0}, {x, 80}, {300, 140});
        LocalTxt::Attach(*button.label, b.key);
        // The method pointer is copied into the handler because the table it comes from is gone
        // once Build returns.
        kit::OnClick(button.button, [tool, click = b.click] { (tool->*click)(); });
        x += 340;
    }
    root->SetActive(true);
    // The data folder and the checker are left for the caller to set; until then Save reports a
    // failure and Check says there is no checker.
    return tool;
}

} // namespace tw
