/*
 * Builds the object tree of the puzzle gallery and wires its buttons to PuzzlesView. Build creates
 * the screen, the grid and the page controls, and stores in the view the objects it later switches
 * on and off. It makes no items itself: it hands over BuildItem as the template, which
 * PuzzlesView::Init instantiates once per puzzle under the grid. The child names given in
 * BuildItem are a contract, since the view finds the parts by name.
 */
#include "engine/core/GameObject.h"
#include "engine/gfx/ShapeSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/kit/ui/UiKit.h"
#include "src/screens/level/LevelScreenLayout.h"
#include "src/screens/level/PuzzlesView.h"

namespace tw {

namespace {

constexpr Vec2 ItemSize{225, 336};
constexpr float Inset = 16;
// A finger's height; the picture takes what is left above it.
constexpr float PlayHeight = 120;
// 336 - 48 - 120 = 168. From the top an item is 16 inset, 168 picture, 16 gap, 120 button and 16
// inset.
constexpr float IconHeight = ItemSize.y - 3 * Inset - PlayHeight;
constexpr float PlayRadius = 44;

// A rounded background for the play button's face, its colour in the pixels: the gallery swaps
// these sprites rather than tinting.
std::shared_ptr<Sprite> PlayBackground(Color colour)
{
    // Two corners of 44 with 2 straight pixels between them: 90 on each side.
    constexpr int Side = 2 * static_cast<int>(PlayRadius) + 2;
    auto shape = ShapeSprites::RoundedRect(Side, Side, PlayRadius);
    auto texture = std::make_shared<Texture>(shape->texture->width(), shape->texture->height());
    for (int y = 0; y < texture->height(); ++y) {
        for (int x = 0; x < texture->width(); ++x) {
            Color c = shape->texture->GetPixel(x, y);
            // The shape's alpha is multiplied in, which keeps the rounded edge. The result goes to
            // a new texture, so the shape's own pixels stay as they are.
            texture->SetPixel(x, y, {colour.r * c.r, colour.g * c.g, colour.b * c.b, colour.a * c.a});
        }
    }
    texture->Apply();
    return Sprite::Create(std::move(texture));
}

// The view looks up "Icon", "Picture", "btn", "TextIndex" and "locked" as children of the root;
// renaming or nesting one of them breaks that lookup without an error.
GameObject* BuildItem(Transform* parent)
{
    GameObject* root = CreateUIObject("Item", parent);
    kit::Rect(root)->SetSizeDelta(ItemSize);

    Image* plate = kit::Panel("Plate", &root->transform(), {1, 1, 1, 0.18f}, 32);
    kit::Fill(&plate->gameObject());
    plate->raycastTarget = false;

    const float side = ItemSize.x - 2 * Inset;
    GameObject* iconObject = CreateUIObject("Icon", &root->transform());
    kit::Place(iconObject, {0.5f, 1}, {0, -Inset}, {side, IconHeight});
    auto* icon = iconObject->AddComponent<Image>();
    // Levels need not be square: in the 193 x 168 box a 60 x 72 thumbnail is drawn 140 x 168.
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    icon->SetColor(Color::Black());
    // The picture opens its puzzle too: it is the largest thing a thumb sees.
    GameObject* picture = CreateUIObject("Picture", &root->transform());
    kit::Place(picture, {0.5f, 1}, {0, -Inset}, {side, IconHeight});
    auto* pictureHit = picture->AddComponent<Image>();
    // Fully transparent, over the same box as the icon: it gives the button an area to hit without
    // covering the thumbnail.
    pictureHit->SetColor({1, 1, 1, 0});
    picture->AddComponent<Button>()->targetGraphic = pictureHit;

    // The face is white so that the background sprites set by the gallery show their own colours.
    kit::ButtonParts play = kit::PrimaryButton("btn", &root->transform(), "", {side, PlayHeight}, Color::White(),
                                               {0, 0, 0, 0.35f});
    kit::Place(play.object, {0.5f, 0}, {0, Inset}, {side, PlayHeight});
    Image* arrow = kit::IconImage("Play", &play.face->transform(), Icon::Play, 56);
    kit::Place(&arrow->gameObject(), {0, 0.5f}, {24, 0}, {56, 56});

    Image* shade = kit::Panel("locked", &root->transform(), {0.02f, 0.06f, 0.14f, 0.55f}, 32);
    kit::Fill(&shade->gameObject());
    // Taps pass through the shade to the picture's button; PuzzlesView::ClickItem turns them away
    // while the puzzle is locked.
    shade->raycastTarget = false;
    Image* lock = kit::IconImage("Lock", &shade->transform(), Icon::Lock, 96);
    // Centres the lock on the thumbnail: 16 + (168 - 96) / 2 = 52 below the item's top.
    kit::Place(&lock->gameObject(), {0.5f, 1}, {0, -Inset - (IconHeight - 96) * 0.5f}, {96, 96});
    lock->raycastTarget = false;

    // The number sits on the play button, and stays readable on a locked item.
    Text* number = kit::Label("TextIndex", &root->transform(), "", kit::size::Button, true);
    // Moved 24 to the right and narrowed to 133, to leave room for the arrow at the button's left.
    kit::Place(&number->gameObject(), {0.5f, 0}, {24, Inset + 4}, {side - 60, PlayHeight - 8});
    number->raycastTarget = false;
    number->shadow = true;
    number->shadowColor = {0, 0, 0, 0.45f};
    number->shadowOffset = {0, -4};
    return root;
}

} // namespace

PuzzlesView* PuzzlesView::Build(Transform* canvas)
{
    GameObject* root = kit::ScreenRoot("PuzzlesView", canvas);
    kit::Background(&root->transform());
    auto* view = root->AddComponent<PuzzlesView>();

    kit::RoundButtonParts back = kit::RoundButton("ClickClose", &root->transform(), Icon::Home, "",
                                                  kit::palette::Orange, kit::palette::OrangeEdge, 136);
    kit::Place(back.object, {0, 1}, {60, -70}, {136, 136});
    // A plain pointer is enough here: the button sits under the view's own root, so they are
    // destroyed together.
    kit::OnClick(back.button, [view] { view->ClickClose(); });
    view->btnBack = back.object;

    Text* title = LocalisedLabel("Title", &root->transform(), "ChallengesTitle", kit::size::Title, true);
    kit::Place(&title->gameObject(), {0.5f, 1}, {0, -74}, {640, 136});
    title->shadow = true;
    title->shadowColor = {0, 0, 0, 0.45f};
    title->shadowOffset = {0, -5};

    GameObject* grid = CreateUIObject("parent", &root->transform());
    kit::Place(grid, {0.5f, 1}, {0, -264}, {960, 1420});
    auto* layout = grid->AddComponent<GridLayout>();
    // The grid holds exactly one page: 4 x 225 + 3 x 20 = 960 across, and four rows need 4 x 336 +
    // 3 x 24 = 1416 of the 1420 height. That makes 16 items, so a change of size, spacing or
    // columns has to go with ItemsPerPage.
    layout->cellSize = ItemSize;
    layout->spacing = {20, 24};
    layout->constraintCount = 4;
    layout->childAlignment = HorizontalAlign::Center;
    view->parent = &grid->transform();

    // The pages: back and forth under the grid, the page number between the buttons.
    constexpr float PageButton = 136;
    kit::RoundButtonParts prev = kit::RoundButton("ClickPrevPage", &root->transform(), Icon::Play, "",
                                                  kit::palette::Blue, kit::palette::BlueEdge, PageButton);
    kit::Place(prev.object, {0.5f, 0}, {-260, 70}, {PageButton, PageButton});
    // The same icon serves both directions; half a turn makes it point back.
    prev.icon->transform().SetLocalEulerAngles({0, 0, 180});
    kit::OnClick(prev.button, [view] { view->ClickPrevPage(); });
    kit::RoundButtonParts next = kit::RoundButton("ClickNextPage", &root->transform(), Icon::Play, "",
                                                  kit::palette::Blue, kit::palette::BlueEdge, PageButton);
    kit::Place(next.object, {0.5f, 0}, {260, 70}, {PageButton, PageButton});
    kit::OnClick(next.button, [view] { view->ClickNextPage(); });
    Text* pageLabel = kit::Label("pageTxt", &root->transform(), "", kit::size::Heading - 12, true);
    // The label reaches 150 to either side and the buttons begin at 260 - 68 = 192, so they do not
    // overlap.
    kit::Place(&pageLabel->gameObject(), {0.5f, 0}, {0, 70}, {300, PageButton});
    pageLabel->shadow = true;
    pageLabel->shadowColor = {0, 0, 0, 0.45f};
    pageLabel->shadowOffset = {0, -4};
    view->btnPrev = prev.object;
    view->btnNext = next.object;
    view->pageTxt = pageLabel;

    view->item = BuildItem;
    // The order matters: RefreshUI picks [1], green, after a completed puzzle and [0], orange,
    // otherwise. All items share these two sprites, which lets the inspector tell them apart by
    // identity.
    view->spBack = {PlayBackground(kit::palette::Orange), PlayBackground(kit::palette::Green)};
    return view;
}

} // namespace tw
