#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/gfx/Color.h"
#include "engine/ui/Alignment.h"
#include "src/kit/ui/Icons.h"

#include <functional>
#include <string>

namespace tw {

class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
class Transform;

// The house look: every screen builds its layout from these pieces, so the game reads as one.
// Sizes are canvas units of the 1080 x 1920 portrait canvas.
namespace kit {

namespace palette {
inline constexpr Color BackTop = Color::FromBytes(0x1E, 0x74, 0x8C);
inline constexpr Color BackBottom = Color::FromBytes(0x16, 0x35, 0x66);
inline constexpr Color Orange = Color::FromBytes(0xFF, 0x9A, 0x1F);
inline constexpr Color OrangeEdge = Color::FromBytes(0xC2, 0x5E, 0x05);
inline constexpr Color Green = Color::FromBytes(0x43, 0xC0, 0x5A);
inline constexpr Color GreenEdge = Color::FromBytes(0x22, 0x84, 0x38);
inline constexpr Color Light = Color::FromBytes(0xF6, 0xF2, 0xEA);
inline constexpr Color LightEdge = Color::FromBytes(0xC6, 0xBD, 0xAE);
inline constexpr Color Ink = Color::FromBytes(0x2F, 0x3B, 0x4A);
inline constexpr Color InkSoft = Color::FromBytes(0x6A, 0x75, 0x82);
inline constexpr Color Card = Color::FromBytes(0xFF, 0xF9, 0xF0);
inline constexpr Color Plate = Color{1, 1, 1, 0.14f};
inline constexpr Color Strip = Color{0, 0, 0, 0.22f};
inline constexpr Color Badge = Color::FromBytes(0xE8, 0x3F, 0x4B);
inline constexpr Color Blue = Color::FromBytes(0x3A, 0x8D, 0xF2);
inline constexpr Color BlueEdge = Color::FromBytes(0x22, 0x5E, 0xB0);
inline constexpr Color Purple = Color::FromBytes(0x9B, 0x5C, 0xE8);
inline constexpr Color PurpleEdge = Color::FromBytes(0x67, 0x35, 0xA8);
inline constexpr Color Gold = Color::FromBytes(0xFF, 0xC8, 0x2E);
inline constexpr Color Dim = Color{0, 0, 0, 0.55f};
} // namespace palette

// Text sizes of the house.
namespace size {
inline constexpr float Title = 88;
inline constexpr float Heading = 72;
inline constexpr float Button = 52;
inline constexpr float Body = 40;
inline constexpr float Badge = 32;
} // namespace size

inline constexpr float RoundButtonSize = 170;
inline constexpr float DialogRadius = 48;

// Layout helpers. `anchor` is a point of the parent (0..1 both ways) that also serves as the
// pivot, so Place(o, {0.5f, 1}, {0, -80}, ...) hangs o 80 units under the parent's top edge.
RectTransform* Rect(GameObject* object);
RectTransform* Place(GameObject* object, Vec2 anchor, Vec2 position, Vec2 size);
// A band across the parent's whole width at its top (edge 1) or bottom (edge 0), `offset` from
// that edge: a bar that reaches the sides of a screen wider than the canvas's 1080 units.
RectTransform* Band(GameObject* object, float edge, float offset, float height);
// Fills the parent, inset on every side.
RectTransform* Fill(GameObject* object, float inset = 0);

// A full-canvas screen named after its class ("HomeView"), with nothing drawn yet.
GameObject* ScreenRoot(const std::string& name, Transform* canvas);
// The screen's two-tone vertical gradient, filling `parent`.
Image* Background(Transform* parent, Color top = palette::BackTop, Color bottom = palette::BackBottom);
// A rounded rectangle (caller places it); radius in canvas units.
Image* Panel(const std::string& name, Transform* parent, Color color, float radius);
Image* Disc(const std::string& name, Transform* parent, float diameter, Color color);
Image* IconImage(const std::string& name, Transform* parent, Icon icon, float size, Color color = Color::White());
// A text label filling its rectangle (caller places it), vertically centred.
Text* Label(const std::string& name, Transform* parent, const std::string& text, float fontSize, bool bold = false,
            Color color = Color::White(), HorizontalAlign align = HorizontalAlign::Center);

struct ButtonParts {
    GameObject* object = nullptr;
    Button* button = nullptr;
    Image* face = nullptr;
    Text* label = nullptr;
};

// A chunky filled button with a darker bottom edge; named after the operation it calls.
ButtonParts PrimaryButton(const std::string& name, Transform* parent, const std::string& label, Vec2 size,
                          Color face = palette::Orange, Color edge = palette::OrangeEdge);
// A light button with dark text.
ButtonParts SecondaryButton(const std::string& name, Transform* parent, const std::string& label, Vec2 size);

struct RoundButtonParts {
    GameObject* object = nullptr;
    Button* button = nullptr;
    Image* face = nullptr;
    Image* icon = nullptr;
    Text* label = nullptr;       // none when the button has no caption
    GameObject* badge = nullptr; // none unless asked for; starts hidden
    Text* badgeText = nullptr;
};

// A round button of `diameter` with an icon, an optional caption under it and an optional
// badge at its upper right. Its rectangle is the disc.
RoundButtonParts RoundButton(const std::string& name, Transform* parent, Icon icon, const std::string& label,
                             Color face = palette::Blue, Color edge = palette::BlueEdge,
                             float diameter = RoundButtonSize, bool withBadge = false);

// A small red disc with a number or a mark, at the upper right of `parent`. Starts shown.
GameObject* Badge(Transform* parent, const std::string& text, Text** label = nullptr);

struct DialogParts {
    GameObject* root = nullptr; // the full-canvas backdrop; the dialog's component goes here
    RectTransform* card = nullptr;
    Text* title = nullptr;
    RectTransform* content = nullptr; // between the title and the buttons
};

// A dimmed backdrop over everything and a rounded card in the middle with its title on top.
// The backdrop swallows the pointer, so nothing beneath reacts while the dialog is up.
DialogParts Dialog(const std::string& name, Transform* parent, const std::string& title, Vec2 cardSize);
// The dialog's filled button, low on the card; with a secondary one it moves up to make room.
ButtonParts DialogPrimary(const DialogParts& dialog, const std::string& name, const std::string& label,
                          Color face = palette::Green, Color edge = palette::GreenEdge);
ButtonParts DialogSecondary(const DialogParts& dialog, const std::string& name, const std::string& label);
// A close button's size: a fingertip's 48 CSS pixels on a 390-pixel-wide phone.
constexpr float CloseSize = 136;
// A round close button at the card's upper right.
RoundButtonParts DialogClose(const DialogParts& dialog, const std::string& name);

struct ProgressParts {
    GameObject* object = nullptr;
    Slider* slider = nullptr;
    Image* fill = nullptr;
    Text* text = nullptr;
};

// A rounded bar (a Slider) with "{done}/{total}" written over it.
ProgressParts ProgressBar(const std::string& name, Transform* parent, Vec2 size, Color fill = palette::Green);
void SetProgress(const ProgressParts& bar, int done, int total);

struct PillParts {
    GameObject* object = nullptr;
    Image* icon = nullptr;
    Text* text = nullptr;
};

// A dark rounded pill with an icon on its left and a number: the coin and prop counters.
PillParts CounterPill(const std::string& name, Transform* parent, Icon icon, Color iconColor, const std::string& text,
                      float width = 260);

// Runs `action` on every click of the button.
void OnClick(Button* button, std::function<void()> action);

} // namespace kit

// Moves a button's face down onto its edge while it is held: the chunky pressed look.
class PressedDip : public Component {
public:
    RectTransform* face = nullptr;
    float depth = 10;

protected:
    void LateUpdate() override;

private:
    bool down_ = false;
};

} // namespace tw
