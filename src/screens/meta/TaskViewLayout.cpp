/*
 * Builds the task dialog and the factory for its rows. Build puts the title, the time line, a
 * one-column grid and the coin burst on a card and stores pointers to them in the view, but makes
 * no rows itself. Each call of the stored factory returns one hidden row under the given parent,
 * which the caller has to fill and activate. The object names set here are the ones TaskView.h
 * lists for a row, so the two must change together.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/kit/CoinBurst.h"
#include "src/kit/LocalTxt.h"
#include "src/kit/ui/UiKit.h"
#include "src/screens/meta/TaskView.h"

namespace tw {

namespace {

using namespace kit;

constexpr Vec2 CardSize{980, 1480};
constexpr Vec2 RowSize{900, 180};

// One task: the reward on the left, what to do and how far along in the middle, the claim
// button (or the tick once claimed) on the right.
GameObject* TaskRow(Transform* parent)
{
    Image* back = Panel("Task", parent, Color::FromBytes(0xEF, 0xE7, 0xDA), 36);
    GameObject* row = &back->gameObject();
    kit::Rect(row)->SetSizeDelta(RowSize);
    Transform* t = &row->transform();

    Image* iconBack = Disc("icon", t, 136, palette::BackBottom);
    Place(&iconBack->gameObject(), {0, 0.5f}, {22, 0}, {136, 136});
    iconBack->raycastTarget = false;
    Image* icon = IconImage("Icon", &iconBack->transform(), Icon::Coin, 84);
    Place(&icon->gameObject(), {0.5f, 0.5f}, {0, 14}, {84, 84});
    Text* amount = Label("TextNum", &iconBack->transform(), "", size::Badge, true);
    Place(&amount->gameObject(), {0.5f, 0}, {0, 6}, {130, 40});
    amount->outline = true;
    amount->outlineColor = {0, 0, 0, 0.5f};

    // Text and bar start at 180 and end at 180 + 460 = 640 and 180 + 440 = 620. The button begins
    // at 900 - 26 - 210 = 664, so widening either needs a check against it.
    Text* info = Label("TaskInfoText", t, "", size::Body, true, palette::Ink, HorizontalAlign::Left);
    Place(&info->gameObject(), {0, 1}, {180, -18}, {460, 80});
    ProgressParts bar = ProgressBar("progress", t, {440, 52});
    Place(bar.object, {0, 0}, {180, 26}, {440, 52});

    ButtonParts claim = PrimaryButton("ClaimButton", t, "", {210, 120}, palette::Green, palette::GreenEdge);
    Place(claim.object, {1, 0.5f}, {-26, 0}, {210, 120});
    claim.label->fontSize = 44;
    LocalTxt::Attach(*claim.label, "Claim");

    // The tick shares the claim button's anchor, offset and width, so the two would overlap if
    // both were shown. It starts hidden.
    GameObject* tick = CreateUIObject("TickIcon", t);
    Place(tick, {1, 0.5f}, {-26, 0}, {210, 130});
    Image* mark = IconImage("Check", &tick->transform(), Icon::Check, 76, palette::GreenEdge);
    Place(&mark->gameObject(), {0.5f, 1}, {0, 0}, {76, 76});
    Text* claimed = Label("Label", &tick->transform(), "", size::Badge, true, palette::GreenEdge);
    Place(&claimed->gameObject(), {0.5f, 0}, {0, 0}, {210, 44});
    LocalTxt::Attach(*claimed, "Claimed");
    tick->SetActive(false);
    row->SetActive(false);
    return row;
}

} // namespace

TaskView* TaskView::Build(Transform* canvas)
{
    DialogParts dialog = Dialog("TaskView", canvas, "", CardSize);
    LocalTxt::Attach(*dialog.title, "TasksTitle");
    // The component exists before its fields are filled, so code that runs inside AddComponent
    // still finds parent, timeText and coinEffect null.
    auto* view = dialog.root->AddComponent<TaskView>();

    view->timeText = Label("timeText", dialog.card, "", size::Body, true, palette::Ink);
    Place(&view->timeText->gameObject(), {0.5f, 1}, {0, -170}, {880, 60});

    GameObject* list = CreateUIObject("Tasks", dialog.card);
    // The list is 1480 - 300 = 1180 high. Six rows with gaps need 6 * 180 + 5 * 18 = 1170 and fit;
    // a seventh would not.
    Place(list, {0.5f, 1}, {0, -250}, {RowSize.x, CardSize.y - 300});
    auto* grid = list->AddComponent<GridLayout>();
    grid->cellSize = RowSize;
    grid->spacing = {0, 18};
    grid->constraintCount = 1;
    grid->childAlignment = HorizontalAlign::Center;
    view->parent = &list->transform();
    view->item = [](Transform* parent) { return TaskRow(parent); };

    GameObject* burst = CreateUIObject("coinEffect", dialog.card);
    Place(burst, {0.5f, 0.5f}, {0, 0}, {10, 10});
    view->coinEffect = burst->AddComponent<CoinBurst>();

    RoundButtonParts close = DialogClose(dialog, "ClickClose");
    // The handler holds a plain pointer to the view, so the button must not outlive it.
    OnClick(close.button, [view] { view->ClickClose(); });
    return view;
}

} // namespace tw
