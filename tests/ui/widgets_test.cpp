/*
 * Checks the slider, the grid layout and the UI queries on small trees built under one canvas that
 * is made anew for each test. The tests set up elements, change values or visibility, and then
 * read back rectangles, centres or query results. Canvas coordinates grow upwards, so a higher y
 * is nearer the top of the screen.
 */
#include "UiFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIQuery.h"

using namespace tw;
using namespace tw::test;

namespace {
class WidgetsTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        canvas = MakeCanvas();
    }
    GameObject* canvas = nullptr;
};
} // namespace

TEST_F(WidgetsTest, SliderFillSpansTheValuesFraction)
{
    GameObject* bar = MakeRect("progress", canvas, {540, 960}, {400, 40});
    auto* fill = RectTransform::Of(*CreateUIObject("fill", &bar->transform()));
    fill->Stretch();
    auto* slider = bar->AddComponent<Slider>();
    slider->SetFillRect(fill);
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&seen](float v) { seen.push_back(v); });

    // The value is still 0 and stays in range, so this change of maximum notifies nobody; the list
    // of seen values starts with 2.
    slider->SetMaxValue(8);
    slider->SetValue(2);
    // 2 of 8 is a quarter of the bar's 400 units.
    EXPECT_FLOAT_EQ(fill->rect().width, 100);
    // A value above the maximum is clamped, and the listener hears the clamped 8, not 20.
    slider->SetValue(20);
    EXPECT_FLOAT_EQ(slider->value(), 8);
    EXPECT_FLOAT_EQ(fill->rect().width, 400);
    slider->SetMaxValue(0); // an empty range shows empty and never divides by zero
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0);
    EXPECT_FLOAT_EQ(fill->rect().width, 0);
    // The final 0 comes from SetMaxValue(0): shrinking the range pulls the value down from 8, and
    // that counts as a change.
    EXPECT_EQ(seen, (std::vector<float>{2, 8, 0}));
}

TEST_F(WidgetsTest, GridPlacesActiveChildrenRowByRowFromTheUpperLeft)
{
    GameObject* grid = MakeRect("grid", canvas, {540, 960}, {500, 600}); // top-left at (290, 1260)
    auto* layout = grid->AddComponent<GridLayout>();
    layout->cellSize = {100, 80};
    layout->spacing = {10, 20};
    layout->paddingLeft = 5;
    layout->paddingTop = 7;
    layout->constraintCount = 3;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) {
        cells.push_back(RectTransform::Of(*CreateUIObject("cell" + std::to_string(i), &grid->transform())));
    }
    cells[1]->gameObject().SetActive(false);
    UIQuery::FindShown("anything"); // a walk of the UI lays grids out

    struct Expect {
        int cell;
        Vec2 center;
    };
    // The inactive cell 1 takes no slot, so cell 2 moves into the second column and cell 4 is the
    // first of the second row. Columns are 100 + 10 = 110 apart and rows 80 + 20 = 100; 50 and 40
    // are half a cell, from its corner to its centre.
    const Expect expected[] = {
        {0, {290 + 5 + 50, 1260 - 7 - 40}},
        {2, {290 + 5 + 110 + 50, 1260 - 7 - 40}},
        {3, {290 + 5 + 220 + 50, 1260 - 7 - 40}},
        {4, {290 + 5 + 50, 1260 - 7 - 100 - 40}},
    };
    for (const auto& e : expected) {
        Vec2 c = cells[static_cast<std::size_t>(e.cell)]->canvasCenter();
        EXPECT_NEAR(c.x, e.center.x, 1e-3) << e.cell;
        EXPECT_NEAR(c.y, e.center.y, 1e-3) << e.cell;
        // The grid sets the size of its cells as well as their place.
        EXPECT_FLOAT_EQ(cells[static_cast<std::size_t>(e.cell)]->rect().width, 100);
    }
    // Four active cells in three columns make two rows, with one gap between them and the top
    // padding above.
    EXPECT_FLOAT_EQ(layout->PreferredHeight(), 7 + 80 + 20 + 80);
}

TEST_F(WidgetsTest, FindShownPicksTheTopmostVisibleElementByNameOrPath)
{
    GameObject* home = MakeRect("HomeView", canvas, {540, 960}, {1080, 1920});
    GameObject* play = MakeRect("btnPlay", home, {540, 500}, {300, 150});
    // The dialog is a later sibling of the home view and so lies over it; both fill the canvas and
    // both hold a btnPlay.
    GameObject* dialog = MakeRect("Dialog", canvas, {540, 960}, {1080, 1920});
    GameObject* ok = MakeRect("btnPlay", dialog, {540, 800}, {200, 100});

    EXPECT_EQ(UIQuery::FindShown("btnPlay"), RectTransform::Of(*ok));
    // A path may start at any ancestor, so a partial path is enough to reach the button
    // underneath.
    EXPECT_EQ(UIQuery::FindShown("HomeView/btnPlay"), RectTransform::Of(*play));
    EXPECT_EQ(UIQuery::FindShown("Canvas/HomeView/btnPlay"), RectTransform::Of(*play));
    EXPECT_EQ(UIQuery::FindShown("Play"), nullptr); // whole names only
    EXPECT_EQ(UIQuery::PathOf(*play), "Canvas/HomeView/btnPlay");

    // Zero alpha on the dialog's group hides its children too, and the search falls through to the
    // home view's button.
    dialog->AddComponent<CanvasGroup>()->SetAlpha(0);
    EXPECT_EQ(UIQuery::FindShown("btnPlay"), RectTransform::Of(*play));
    play->transform().SetLocalScale({0, 0, 1}); // hidden by scale, as some notices are
    EXPECT_EQ(UIQuery::FindShown("btnPlay"), nullptr);
    play->transform().SetLocalScale({1, 1, 1});
    // The button itself stays active here; its inactive parent is what hides it.
    home->SetActive(false);
    EXPECT_EQ(UIQuery::FindShown("btnPlay"), nullptr);
    home->SetActive(true);

    Vec2 centre = UIQuery::CanvasCenter(*RectTransform::Of(*play));
    EXPECT_EQ(centre, (Vec2{540, 500}));
    Screen::width = 540;
    Screen::height = 960;
    // The screen is half the canvas size and its y runs downwards: 540 / 2 = 270 and (1920 - 500)
    // / 2 = 710.
    EXPECT_EQ(UIQuery::ScreenCenter(*RectTransform::Of(*play)), (Vec2{270, 710}));
}

TEST_F(WidgetsTest, ActiveLabelsListsShownTextsWithTheirPaths)
{
    GameObject* top = MakeRect("Top", canvas, {540, 1800}, {1080, 200});
    MakeRect("levelTxt", top, {540, 100}, {400, 100})->AddComponent<Text>()->SetText("Level 7");
    GameObject* hidden = MakeRect("hidden", top, {540, 100}, {400, 100});
    hidden->AddComponent<Text>()->SetText("secret");
    // An inactive object and a disabled component are separate ways to hide a label, and either
    // one must keep it out of the list.
    hidden->SetActive(false);
    auto* off = MakeRect("off", top, {540, 100}, {400, 100})->AddComponent<Text>();
    off->SetText("disabled");
    off->SetEnabled(false);

    auto labels = UIQuery::ActiveLabels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].path, "Canvas/Top/levelTxt");
    EXPECT_EQ(labels[0].text, "Level 7");
}
