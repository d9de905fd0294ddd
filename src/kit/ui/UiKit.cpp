/*
 * Builds the interface out of small pieces: each builder creates an object under the given parent,
 * adds its images, text, button or slider, and returns the pointers a caller needs later. The
 * layout helpers set anchors, pivot, size and offset together, so a later call to one of them
 * replaces what an earlier one set. Larger pieces are assembled from smaller ones: a secondary
 * button is a recoloured primary one, and a dialog is panels and labels on a card. Button bodies
 * also carry a PressedDip, which watches the Button on the same object and shifts the face while
 * it is held.
 */
#include "src/kit/ui/UiKit.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/ShapeSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace kit {
namespace {

// How far the edge shows below the face, in canvas units, for rectangular buttons; RoundEdge is
// the same for round ones.
constexpr float ButtonEdge = 12;
constexpr float RoundEdge = 10;

// Scales the three colour channels and keeps alpha, so 0.7 gives a colour 30% darker with the same
// opacity. Nothing is clamped, so `by` belongs in 0..1.
Color Darker(Color c, float by) { return {c.r * by, c.g * by, c.b * by, c.a}; }

// A sliced rounded rectangle: the corners keep their radius whatever the size.
void MakeRounded(Image* image, float radius)
{
    // The sprite is drawn in whole pixels and needs at least one for a corner, so a zero or
    // negative radius becomes 1. ProgressBar can ask for one, as it subtracts 6 from half the
    // bar's height.
    int r = std::max(1, static_cast<int>(std::lround(radius)));
    // Two corners of r plus a middle strip of 2 pixels that can stretch: a radius of 44 gives a
    // 90-pixel square with borders of 44. The borders below must equal r, or the stretching would
    // cut into the curves.
    image->SetSprite(ShapeSprites::RoundedRect(2 * r + 2, 2 * r + 2, static_cast<float>(r)));
    image->type = ImageType::Sliced;
    image->border = {static_cast<float>(r), static_cast<float>(r), static_cast<float>(r), static_cast<float>(r)};
    image->borderScale = 1;
}

GameObject* Make(const std::string& name, Transform* parent) { return CreateUIObject(name, parent); }

// A face over an edge of the same shape, both filling `object`: the chunky button body.
Image* Body(GameObject* object, Color face, Color edge, float radius, float depth, bool round, float height)
{
    // The edge is an image on the object itself and the face is its child, so the face covers it
    // except for the strip left free at the bottom.
    auto* edgeImage = object->AddComponent<Image>();
    edgeImage->SetColor(edge);
    GameObject* faceObject = Make("Face", &object->transform());
    auto* faceRect = Rect(faceObject);
    faceRect->SetAnchors({0, 0}, {1, 1});
    // The face is `depth` shorter than the body and raised by half of that, so their tops meet.
    // With a height of 140 and a depth of 12, the face is 128 tall and leaves the lowest 12 units
    // to the edge.
    faceRect->SetSizeDelta({0, -depth});
    faceRect->SetAnchoredPosition({0, depth * 0.5f});
    auto* faceImage = faceObject->AddComponent<Image>();
    faceImage->SetColor(face);
    if (round) {
        edgeImage->SetSprite(ShapeSprites::Circle(256));
        faceImage->SetSprite(ShapeSprites::Circle(256));
    } else {
        MakeRounded(edgeImage, radius);
        MakeRounded(faceImage, radius);
    }
    // A soft sheen on the upper part keeps the face from looking flat.
    GameObject* sheen = Make("Sheen", &faceObject->transform());
    auto* sheenRect = Rect(sheen);
    // Fractions of the face, not of the whole body: the sheen runs from 60% to 92% of the face's
    // height.
    sheenRect->SetAnchors({0.05f, 0.6f}, {0.95f, 0.92f});
    sheenRect->SetSizeDelta({0, 0});
    auto* sheenImage = sheen->AddComponent<Image>();
    sheenImage->SetColor({1, 1, 1, 0.14f});
    // The sheen lies over the face, so it must let the pointer through to it.
    sheenImage->raycastTarget = false;
    if (round) {
        sheenImage->SetSprite(ShapeSprites::SoftBlob(128, 64, 20));
    } else {
        // 0.32 is the span between the anchors above (0.92 - 0.6); change them together. Half this
        // height caps the radius, so that the corners don't overlap: for a 140-unit button, 0.32 *
        // 128 is about 41, which brings a radius of 36 down to about 20.
        float sheenHeight = 0.32f * (height - depth);
        MakeRounded(sheenImage, std::max(4.0f, std::min(radius - 8, sheenHeight * 0.5f)));
    }
    // PressedDip moves the face only when the pressed state changes, so the resting position set
    // above has to equal the one it returns to, half of `depth` upwards.
    auto* dip = object->AddComponent<PressedDip>();
    dip->face = faceRect;
    dip->depth = depth;
    return faceImage;
}

// Call after Body, whose returned face becomes the button's graphic. The Button must sit on the
// same object as the PressedDip, which looks for it there.
Button* Clickable(GameObject* object, Image* face)
{
    auto* button = object->AddComponent<Button>();
    button->targetGraphic = face;
    return button;
}

} // namespace

// Null in, null out. Place, Band and Fill use the result without a check, so they need an object
// that has a RectTransform.
RectTransform* Rect(GameObject* object) { return object ? RectTransform::Of(*object) : nullptr; }

RectTransform* Place(GameObject* object, Vec2 anchor, Vec2 position, Vec2 size)
{
    auto* rect = Rect(object);
    // With both anchors on one point the size delta is the full size, whatever the parent
    // measures.
    rect->SetAnchors(anchor, anchor);
    // The pivot follows the anchor, so `position` is the gap between matching points: {1, 1} with
    // {8, 8} puts the object's upper right corner 8 units outside the parent's.
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

RectTransform* Band(GameObject* object, float edge, float offset, float height)
{
    auto* rect = Rect(object);
    rect->SetAnchors({0, edge}, {1, edge});
    // The pivot lies on the same edge as the anchors, so the offset moves the band away from that
    // edge: negative values bring a top band down into the parent, positive ones lift a bottom
    // band.
    rect->SetPivot({0.5f, edge});
    rect->SetSizeDelta({0, height});
    rect->SetAnchoredPosition({0, offset});
    return rect;
}

RectTransform* Fill(GameObject* object, float inset)
{
    auto* rect = Rect(object);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetPivot({0.5f, 0.5f});
    // Between stretched anchors the size delta is added to the parent's size, hence twice the
    // inset: 16 gives -32. A negative inset makes the object larger than its parent, as the
    // dialog's shadow uses.
    rect->SetSizeDelta({-2 * inset, -2 * inset});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

GameObject* ScreenRoot(const std::string& name, Transform* canvas)
{
    GameObject* root = Make(name, canvas);
    Fill(root);
    return root;
}

Image* Background(Transform* parent, Color top, Color bottom)
{
    GameObject* object = Make("Background", parent);
    Fill(object);
    auto* image = object->AddComponent<Image>();
    // Four pixels of width are enough, because the colour changes only from top to bottom.
    image->SetSprite(ShapeSprites::VerticalGradient(4, 256, top, bottom));
    return image;
}

Image* Panel(const std::string& name, Transform* parent, Color color, float radius)
{
    auto* image = Make(name, parent)->AddComponent<Image>();
    image->SetColor(color);
    MakeRounded(image, radius);
    return image;
}

Image* Disc(const std::string& name, Transform* parent, float diameter, Color color)
{
    GameObject* object = Make(name, parent);
    Rect(object)->SetSizeDelta({diameter, diameter});
    auto* image = object->AddComponent<Image>();
    // The sprite's resolution follows the diameter within 32 to 512 pixels; outside that range the
    // image is scaled to the rectangle set above.
    image->SetSprite(ShapeSprites::Circle(std::clamp(static_cast<int>(diameter), 32, 512)));
    image->SetColor(color);
    return image;
}

Image* IconImage(const std::string& name, Transform* parent, Icon icon, float size, Color color)
{
    GameObject* object = Make(name, parent);
    Rect(object)->SetSizeDelta({size, size});
    auto* image = object->AddComponent<Image>();
    image->SetSprite(Icons::Get(icon));
    image->SetColor(color);
    image->preserveAspect = true;
    // Icons sit on top of buttons, so they must not catch the pointer in their place.
    image->raycastTarget = false;
    return image;
}

Text* Label(const std::string& name, Transform* parent, const std::string& text, float fontSize, bool bold, Color color,
            HorizontalAlign align)
{
    auto* label = Make(name, parent)->AddComponent<Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->bold = bold;
    label->SetColor(color);
    label->alignment = align;
    label->verticalAlignment = VerticalAlign::Middle;
    label->raycastTarget = false;
    label->bestFit = true;
    // Long text may shrink to half its size, but not below 16: a size of 52 can go down to 26,
    // while 24 stops at 16.
    label->bestFitMinSize = std::max(16.0f, fontSize * 0.5f);
    return label;
}

ButtonParts PrimaryButton(const std::string& name, Transform* parent, const std::string& label, Vec2 size, Color face,
                          Color edge)
{
    ButtonParts parts;
    parts.object = Make(name, parent);
    Rect(parts.object)->SetSizeDelta(size);
    // The radius stops at half the height, so low buttons get fully round ends: 140 units high
    // gives 44, 60 gives 30.
    parts.face = Body(parts.object, face, edge, std::min(44.0f, size.y * 0.5f), ButtonEdge, false, size.y);
    parts.button = Clickable(parts.object, parts.face);
    // The label hangs under the face, not the body, so it moves along when the face dips.
    parts.label = Label("Label", &parts.face->transform(), label, size::Button, true);
    Fill(&parts.label->gameObject(), 16);
    parts.label->shadow = true;
    parts.label->shadowColor = Darker(edge, 0.7f).WithAlpha(0.8f);
    parts.label->shadowOffset = {0, -4};
    return parts;
}

ButtonParts SecondaryButton(const std::string& name, Transform* parent, const std::string& label, Vec2 size)
{
    ButtonParts parts = PrimaryButton(name, parent, label, size, palette::Light, palette::LightEdge);
    parts.label->SetColor(palette::Ink);
    parts.label->shadow = false;
    // Lower buttons get smaller text: a height of 120 allows 54 and keeps the usual 52, a height
    // of 80 gives 36.
    parts.label->fontSize = std::min(size::Button, size.y * 0.45f);
    return parts;
}

GameObject* Badge(Transform* parent, const std::string& text, Text** label)
{
    Image* disc = Disc("Badge", parent, 64, palette::Badge);
    // Hangs on the parent's upper right corner and sticks out 8 units both ways.
    Place(&disc->gameObject(), {1, 1}, {8, 8}, {64, 64});
    // Keeps a press on the badge from being taken away from the button under it.
    disc->raycastTarget = false;
    Text* number = Label("Text", &disc->transform(), text, size::Badge, true);
    Fill(&number->gameObject());
    if (label) {
        *label = number;
    }
    return &disc->gameObject();
}

RoundButtonParts RoundButton(const std::string& name, Transform* parent, Icon icon, const std::string& label,
                             Color face, Color edge, float diameter, bool withBadge)
{
    RoundButtonParts parts;
    parts.object = Make(name, parent);
    Rect(parts.object)->SetSizeDelta({diameter, diameter});
    // With `round` set, Body uses circle sprites and reads neither the radius nor the height.
    parts.face = Body(parts.object, face, edge, diameter * 0.5f, RoundEdge, true, diameter);
    parts.button = Clickable(parts.object, parts.face);
    float iconSize = diameter * 0.56f;
    parts.icon = IconImage("Icon", &parts.face->transform(), icon, iconSize);
    Place(&parts.icon->gameObject(), {0.5f, 0.5f}, {0, 0}, {iconSize, iconSize});
    // Without a caption `label` stays null, so callers have to check it before use.
    if (!label.empty()) {
        parts.label = Label("Label", &parts.object->transform(), label, size::Badge + 2, true);
        // The caption's bottom is 54 units below the disc and it is 48 high, which leaves a gap of
        // 6. It hangs under the body, so it stays put while the face dips.
        Place(&parts.label->gameObject(), {0.5f, 0}, {0, -54}, {diameter + 60, 48});
        parts.label->shadow = true;
        parts.label->shadowOffset = {0, -3};
    }
    if (withBadge) {
        parts.badge = Badge(&parts.object->transform(), "!", &parts.badgeText);
        // The badge starts hidden; the caller shows it through `badge` and changes its mark
        // through `badgeText`.
        parts.badge->SetActive(false);
    }
    return parts;
}

DialogParts Dialog(const std::string& name, Transform* parent, const std::string& title, Vec2 cardSize)
{
    DialogParts parts;
    parts.root = ScreenRoot(name, parent);
    auto* dim = parts.root->AddComponent<Image>();
    dim->SetColor(palette::Dim);

    // The card holds its shadow and its face, so that resizing it carries both.
    GameObject* cardObject = Make("Card", &parts.root->transform());
    parts.card = Place(cardObject, {0.5f, 0.5f}, {0, 0}, cardSize);
    Image* shadow = Panel("Shadow", &cardObject->transform(), {0, 0, 0, 0.25f}, DialogRadius);
    Fill(&shadow->gameObject(), -6);
    // Being 6 units larger on each side and 14 lower, the shadow shows 20 units below the card and
    // nothing above it.
    Rect(&shadow->gameObject())->SetAnchoredPosition({0, -14});
    shadow->raycastTarget = false;
    Image* card = Panel("Face", &cardObject->transform(), palette::Card, DialogRadius);
    Fill(&card->gameObject());

    Image* band = Panel("TitleBand", &cardObject->transform(), palette::Orange, DialogRadius);
    Place(&band->gameObject(), {0.5f, 1}, {0, 0}, {cardSize.x, 150});
    band->raycastTarget = false;
    // Square lower corners: the band meets the card's face in a straight line.
    GameObject* base = Make("Base", &band->transform());
    // Place gives the strip its bottom pivot; the anchors and size set further down then stretch
    // it across the band. Its height equals the corner radius, just enough to cover the band's
    // rounded lower corners.
    Place(base, {0.5f, 0}, {0, 0}, {cardSize.x, DialogRadius});
    auto* baseImage = base->AddComponent<Image>();
    baseImage->SetColor(palette::Orange);
    baseImage->raycastTarget = false;
    Rect(base)->SetAnchors({0, 0}, {1, 0});
    Rect(base)->SetSizeDelta({0, DialogRadius});
    parts.title = Label("Title", &band->transform(), title, size::Heading, true);
    Fill(&parts.title->gameObject(), 24);
    parts.title->shadow = true;
    parts.title->shadowColor = Darker(palette::OrangeEdge, 0.7f).WithAlpha(0.8f);
    parts.title->shadowOffset = {0, -4};

    GameObject* content = Make("Content", &cardObject->transform());
    parts.content = Rect(content);
    parts.content->SetAnchors({0, 0}, {1, 1});
    // From under the title band to above the buttons.
    parts.content->SetSizeDelta({-80, -150 - 360});
    // Half the difference of the margins lifts the middle by 105, which leaves 150 free above and
    // 360 below. On a card 1000 high the content is 490 tall.
    parts.content->SetAnchoredPosition({0, (360 - 150) * 0.5f});
    return parts;
}

ButtonParts DialogPrimary(const DialogParts& dialog, const std::string& name, const std::string& label, Color face,
                          Color edge)
{
    ButtonParts parts = PrimaryButton(name, dialog.card, label, {560, 140}, face, edge);
    // Covers 190 to 330 units above the card's bottom, just under the content area, which begins
    // at 360. Changing one of these means checking the other.
    Place(parts.object, {0.5f, 0}, {0, 190}, {560, 140});
    return parts;
}

ButtonParts DialogSecondary(const DialogParts& dialog, const std::string& name, const std::string& label)
{
    // A whole finger's height, and clear of the primary button above it.
    ButtonParts parts = SecondaryButton(name, dialog.card, label, {420, 120});
    // Covers 44 to 164 units above the bottom, 26 short of the primary button.
    Place(parts.object, {0.5f, 0}, {0, 44}, {420, 120});
    return parts;
}

RoundButtonParts DialogClose(const DialogParts& dialog, const std::string& name)
{
    RoundButtonParts parts = RoundButton(name, dialog.card, Icon::Close, "", palette::Badge,
                                         Darker(palette::Badge, 0.7f), CloseSize);
    // The button overhangs the card's corner by 30 units to the right and upwards.
    Place(parts.object, {1, 1}, {30, 30}, {CloseSize, CloseSize});
    return parts;
}

ProgressParts ProgressBar(const std::string& name, Transform* parent, Vec2 size, Color fill)
{
    ProgressParts parts;
    float radius = size.y * 0.5f;
    Image* track = Panel(name, parent, {0, 0, 0, 0.3f}, radius);
    parts.object = &track->gameObject();
    Rect(parts.object)->SetSizeDelta(size);
    track->raycastTarget = false;

    GameObject* area = Make("FillArea", &parts.object->transform());
    Fill(area, 6);
    // The radius shrinks by the same 6 units as the area's inset, so that the fill's ends run
    // parallel to the track's.
    parts.fill = Panel("Fill", &area->transform(), fill, radius - 6);
    parts.fill->raycastTarget = false;
    Fill(&parts.fill->gameObject());
    parts.slider = parts.object->AddComponent<Slider>();
    parts.slider->SetFillRect(Rect(&parts.fill->gameObject()));

    // Created after the fill so that the numbers lie over it. The font follows low bars: 40 units
    // high gives 28.
    parts.text = Label("Text", &parts.object->transform(), "", std::min(size::Body, size.y * 0.7f), true);
    Fill(&parts.text->gameObject());
    parts.text->outline = true;
    parts.text->outlineColor = {0, 0, 0, 0.45f};
    return parts;
}

void SetProgress(const ProgressParts& bar, int done, int total)
{
    // The maximum goes first, so that the value is set against the new range and not the previous
    // one.
    bar.slider->SetMaxValue(static_cast<float>(total));
    bar.slider->SetValue(static_cast<float>(done));
    bar.text->SetText(Format("{0}/{1}", done, total));
}

PillParts CounterPill(const std::string& name, Transform* parent, Icon icon, Color iconColor, const std::string& text,
                      float width)
{
    PillParts parts;
    Image* back = Panel(name, parent, palette::Strip, 40);
    parts.object = &back->gameObject();
    Rect(parts.object)->SetSizeDelta({width, 80});
    back->raycastTarget = false;
    parts.icon = IconImage("Icon", &parts.object->transform(), icon, 92, iconColor);
    // At 92 units the icon is larger than the 80-unit pill: it sticks out 18 to the left and 6
    // above and below.
    Place(&parts.icon->gameObject(), {0, 0.5f}, {-18, 0}, {92, 92});
    parts.text = Label("Text", &parts.object->transform(), text, size::Body + 4, true);
    auto* rect = Rect(&parts.text->gameObject());
    rect->SetAnchors({0, 0}, {1, 1});
    // Taking 100 off the width and moving the middle 36 to the right leaves 86 free on the left
    // and 14 on the right. The icon ends at 74, so the text starts 12 units clear of it.
    rect->SetSizeDelta({-100, 0});
    rect->SetAnchoredPosition({36, 0});
    return parts;
}

// A null button is ignored. Each call adds another listener, so calling it twice on a button runs
// both actions.
void OnClick(Button* button, std::function<void()> action)
{
    if (button) {
        button->onClick.AddListener(std::move(action));
    }
}

} // namespace kit

void PressedDip::LateUpdate()
{
    auto* button = gameObject().GetComponent<Button>();
    bool down = button && button->isPressed();
    // Works only when the state changes, so other code may move the face in between. While `face`
    // is null `down_` is left alone, and a press still held is applied once a face is set.
    if (!face || down == down_) {
        return;
    }
    down_ = down;
    // The face travels the full depth, from half of it above the middle to half below: with 12 it
    // goes from 6 to -6 and covers the edge.
    face->SetAnchoredPosition({0, down ? -depth * 0.5f : depth * 0.5f});
}

} // namespace tw
