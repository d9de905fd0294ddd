/*
 * Builds the home screen from back to front: background and patterns, then the counters, title,
 * level path, main buttons and the row of round buttons. The view is attached to the root first,
 * because the builders store in it the labels and objects that its RefreshUI changes later, and
 * the click handlers capture its pointer. Text comes from localisation keys, while the counters
 * are bound to the profile through PropItem.
 */
#include "engine/core/GameObject.h"
#include "engine/gfx/ShapeSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/board/PieceArt.h"
#include "src/kit/LocalInit.h"
#include "src/kit/LocalTxt.h"
#include "src/kit/RawUVAnim.h"
#include "src/kit/ui/UiKit.h"
#include "src/screens/meta/HomeView.h"
#include "src/screens/meta/PropItem.h"

namespace tw {
namespace {

using namespace kit;

// Returns the label it was given, so creating and localising can be written as one expression.
Text* Localised(Text* label, const char* key)
{
    LocalTxt::Attach(*label, key);
    return label;
}

// Faint screw heads scattered over the background: the house pattern.
void Pattern(Transform* parent)
{
    struct Spot {
        float x, y, size;
    };
    const Spot spots[] = {{120, 1500, 130}, {960, 1380, 170}, {90, 820, 110}, {1000, 620, 140},
                          {200, 300, 90},   {880, 1700, 90},  {540, 1860, 120}};
    for (const Spot& s : spots) {
        auto* head = CreateUIObject("Dot", parent)->AddComponent<Image>();
        head->SetSprite(PieceArt::ScrewHead());
        head->SetColor({1, 1, 1, 0.06f});
        head->raycastTarget = false;
        // Spots give centres from the bottom left corner, but Place positions the corner itself,
        // hence the half size taken off: the first spot, 120 by 1500 and 130 across, has its
        // corner at 55, 1435.
        Place(&head->gameObject(), {0, 0}, {s.x - s.size * 0.5f, s.y - s.size * 0.5f}, {s.size, s.size});
    }
}

void TopStrip(HomeView* view, Transform* root)
{
    Image* strip = Panel("TopStrip", root, palette::Strip, 0);
    Band(&strip->gameObject(), 1, 0, 190);
    strip->raycastTarget = false;
    PillParts coin = CounterPill("CoinCounter", &strip->transform(), Icon::Coin, Color::White(), "0", 280);
    // The pills differ in width, so their centres are not evenly spaced: they span -460 to -180,
    // -95 to 135 and 205 to 435 from the middle of the strip.
    Place(coin.object, {0.5f, 0.5f}, {-320, -20}, {280, 84});
    PillParts swap = CounterPill("SwapCounter", &strip->transform(), Icon::Swap, palette::Gold, "0", 230);
    Place(swap.object, {0.5f, 0.5f}, {20, -20}, {230, 84});
    PillParts magnet = CounterPill("AutoStepCounter", &strip->transform(), Icon::Magnet, Color::White(), "0", 230);
    Place(magnet.object, {0.5f, 0.5f}, {320, -20}, {230, 84});
    view->coinTxt = coin.text;
    view->swapTxt = swap.text;
    view->autoStepTxt = magnet.text;
    // Attaching writes the current amount at once if a profile exists; otherwise the "0" given
    // above stays until a later refresh.
    PropItem::Attach(*coin.text, Config::PropType::Coin);
    PropItem::Attach(*swap.text, Config::PropType::Swap);
    PropItem::Attach(*magnet.text, Config::PropType::AutoStep);
}

void Title(Transform* root)
{
    Text* title = Localised(Label("Title", root, "", 124, true), "GameTitle");
    Place(&title->gameObject(), {0.5f, 1}, {0, -250}, {1000, 170});
    title->shadow = true;
    title->shadowOffset = {0, -7};
    title->shadowColor = {0, 0, 0, 0.35f};
}

// One disc of the level path with its number; the number's parent holds the whole disc.
Text* PathDisc(const std::string& name, Transform* road, float x, float diameter, Color face, Color rim,
               float fontSize)
{
    GameObject* disc = CreateUIObject(name, road);
    Place(disc, {0.5f, 0.5f}, {x, 0}, {diameter, diameter});
    Transform* t = &disc->transform();
    Image* shadow = Disc("Shadow", t, diameter, {0, 0, 0, 0.25f});
    Place(&shadow->gameObject(), {0.5f, 0.5f}, {0, -10}, {diameter, diameter});
    Image* ring = Disc("Rim", t, diameter, rim);
    Place(&ring->gameObject(), {0.5f, 0.5f}, {0, 0}, {diameter, diameter});
    Image* inner = Disc("Face", t, diameter - 24, face);
    // The face is 24 smaller than the rim and raised by 4, so the rim shows 8 at the top and 16 at
    // the bottom, which makes the disc look thick.
    Place(&inner->gameObject(), {0.5f, 0.5f}, {0, 4}, {diameter - 24, diameter - 24});
    Image* sheen = Disc("Sheen", t, diameter * 0.6f, {1, 1, 1, 0.12f});
    // The round sprite is squeezed into an ellipse, up and to the left of the middle; on the 290
    // disc it measures 145 by about 104.
    Place(&sheen->gameObject(), {0.5f, 0.5f}, {-diameter * 0.12f, diameter * 0.14f}, {diameter * 0.5f, diameter * 0.36f});
    Text* number = Label("Label", t, "", fontSize, true);
    Fill(&number->gameObject(), 10);
    number->shadow = true;
    number->shadowOffset = {0, -4};
    number->shadowColor = {0, 0, 0, 0.3f};
    return number;
}

void LevelPath(HomeView* view, Transform* root)
{
    GameObject* path = CreateUIObject("LevelPath", root);
    Place(path, {0.5f, 0.5f}, {0, 170}, {1000, 300});
    Image* road = Panel("Road", &path->transform(), {0, 0, 0, 0.25f}, 28);
    Place(&road->gameObject(), {0.5f, 0.5f}, {0, 0}, {860, 56});
    road->raycastTarget = false;
    // Dots along the road's middle.
    for (int i = -6; i <= 6; ++i) {
        Image* dot = Disc("Dot", &road->transform(), 16, {1, 1, 1, 0.35f});
        Place(&dot->gameObject(), {0.5f, 0.5f}, {i * 62.0f, 0}, {16, 16});
        dot->raycastTarget = false;
    }
    view->labelBefore = PathDisc("Before", &path->transform(), -320, 170, palette::Green, palette::GreenEdge, 60);
    view->labelAfter =
        PathDisc("After", &path->transform(), 320, 170, Color::FromBytes(0x7C, 0x8C, 0xA3), palette::InkSoft, 60);
    view->labelNow = PathDisc("Now", &path->transform(), 0, 290, palette::Orange, palette::OrangeEdge, 110);
    // "Level" over the current number.
    Text* caption = Localised(Label("Caption", &view->labelNow->gameObject().parentObject()->transform(), "",
                                    size::Badge, true),
                              "Level");
    Place(&caption->gameObject(), {0.5f, 1}, {0, -46}, {240, 44});
    auto* nowRect = kit::Rect(&view->labelNow->gameObject());
    // Moves the number down by 14 to make room for the caption above it.
    nowRect->SetAnchoredPosition({0, -14});

    Text* done = Localised(Label("AllLevelsDone", &path->transform(), "", size::Body, true), "AllLevelsDone");
    // Its bottom is 110 below the path's bottom edge and it is 110 high, so the text lies just
    // under the path and covers no disc.
    Place(&done->gameObject(), {0.5f, 0}, {0, -110}, {1000, 110});
    done->shadow = true;
    done->shadowOffset = {0, -3};
    done->shadowColor = {0, 0, 0, 0.3f};
    view->allDone = &done->gameObject();
    // Hidden until RefreshUI finds every level won; the same call then hides the disc of the level
    // after.
    view->allDone->SetActive(false);
}

void MainButtons(HomeView* view, Transform* root)
{
    ButtonParts play = PrimaryButton("ClickPlayNormal", root, "", {700, 190}, palette::Green, palette::GreenEdge);
    // Measured from the screen's bottom: this button fills 590 to 780 and the puzzle button 410 to
    // 550, leaving 40 between them.
    Place(play.object, {0.5f, 0}, {0, 590}, {700, 190});
    Localised(play.label, "Play");
    play.label->fontSize = 64;
    Image* arrow = IconImage("Icon", &play.face->transform(), Icon::Play, 84);
    Place(&arrow->gameObject(), {0, 0.5f}, {60, 0}, {84, 84});
    OnClick(play.button, [view] { view->ClickPlayNormal(); });

    ButtonParts puzzle =
        PrimaryButton("ClickPlayPuzzle", root, "", {560, 140}, palette::Purple, palette::PurpleEdge);
    Place(puzzle.object, {0.5f, 0}, {0, 410}, {560, 140});
    Localised(puzzle.label, "Challenges");
    puzzle.label->fontSize = size::Button;
    Image* piece = IconImage("Icon", &puzzle.face->transform(), Icon::Puzzle, 70);
    Place(&piece->gameObject(), {0, 0.5f}, {40, 0}, {70, 70});
    OnClick(puzzle.button, [view] { view->ClickPlayPuzzle(); });
}

void RoundRow(HomeView* view, Transform* root)
{
    struct Entry {
        const char* name;
        Icon icon;
        const char* key;
        Color face, edge;
        void (HomeView::*click)();
    };
    const Entry entries[] = {
        {"ClickDaily", Icon::Calendar, "Daily", palette::Orange, palette::OrangeEdge, &HomeView::ClickDaily},
        {"ClickSpin", Icon::Wheel, "Spin", palette::Purple, palette::PurpleEdge, &HomeView::ClickSpinweel},
        {"ClickSkins", Icon::Skin, "Skins", palette::Blue, palette::BlueEdge, &HomeView::ClickSkin},
        {"ClickTasks", Icon::Task, "Tasks", palette::Green, palette::GreenEdge, &HomeView::ClickTask},
        {"ClickSetting", Icon::Gear, "Settings", Color::FromBytes(0x6C, 0x7A, 0x90), palette::Ink,
         &HomeView::ClickSetting},
    };
    constexpr float Pitch = 196;
    int i = 0;
    for (const Entry& e : entries) {
        // Comparing the handlers picks out the one button that needs a badge. This is well defined
        // because ClickTask is not virtual.
        bool isTask = e.click == &HomeView::ClickTask;
        // The key stands in for the caption until the label localises itself.
        RoundButtonParts b = RoundButton(e.name, root, e.icon, e.key, e.face, e.edge, RoundButtonSize, isTask);
        Localised(b.label, e.key);
        // Index 2 is the middle, so five entries sit at -392, -196, 0, 196 and 392. Adding or
        // removing one means changing the 2 to keep the row centred.
        Place(b.object, {0.5f, 0}, {(i - 2) * Pitch, 170}, {RoundButtonSize, RoundButtonSize});
        // Copied so that the handler holds the pointer by value; the entries array is gone by the
        // time a click arrives.
        auto click = e.click;
        OnClick(b.button, [view, click] { (view->*click)(); });
        if (isTask) {
            // HomeView::RefreshUI and the inspector's badge section read this pointer, and both
            // accept null.
            view->taskRed = b.badge;
        }
        ++i;
    }
}

} // namespace

HomeView* HomeView::Build(Transform* canvas)
{
    GameObject* root = ScreenRoot("HomeView", canvas);
    auto* view = ViewBase::Attach<HomeView>(root);
    Transform* t = &root->transform();
    Background(t);
    MovingPattern(t);
    Pattern(t);
    TopStrip(view, t);
    Title(t);
    LevelPath(view, t);
    MainButtons(view, t);
    RoundRow(view, t);
    return view;
}

} // namespace tw
