#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/gfx/Color.h"
#include "engine/gfx/RenderDevice.h"
#include "engine/ui/RectTransform.h"

namespace tw {

// What a graphic is given when the UI is drawn.
struct UIDrawContext {
    RenderDevice& device;
    // The product of the canvas groups above the graphic.
    float alpha = 1;
};

// Something the UI draws inside its rect transform, tinted by a colour. The drawn colour is
// color() times the tint (buttons set the tint for their pressed and disabled looks, so
// tweens that fade color() and the button's look do not fight) times the groups' alpha.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    // Whether the pointer can hit this graphic (and so be "over the UI").
    bool raycastTarget = true;

    // The rect transform of the object, or none when it was made with a plain transform.
    RectTransform* rectTransform() const;

    virtual void Draw(const UIDrawContext& context) = 0;
    // Whether a screen point falls on this graphic; by default, inside its rectangle.
    virtual bool Raycast(Vec2 screenPoint) const;

protected:
    Color DrawColor(float groupAlpha) const;

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
};

// A quad given by its local rectangle (pivot space, y up) mapped to the screen.
void DrawLocalQuad(RenderDevice& device, const ScreenMapping& map, const Texture* texture, const Rect& local,
                   Color color, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1});

} // namespace tw
