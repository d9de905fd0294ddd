/*
 * Works out where a picture of fixed shape lies in a drawable, and converts pointer positions to
 * and from it. Fit sets the area and the scale that the conversions read, and WindowFor reuses Fit
 * to choose an opening size.
 */
#include "engine/backend/Letterbox.h"

#include <algorithm>

namespace tw {

PixelRect Letterbox::WindowFor(int gameWidth, int gameHeight, int displayWidth, int displayHeight)
{
    if (displayWidth <= 0 || displayHeight <= 0 || (gameWidth <= displayWidth && gameHeight <= displayHeight)) {
        return {0, 0, gameWidth, gameHeight};
    }
    // The display plays both drawable and window here, and only the size of the result is kept. A
    // 540x960 game on a 1280x720 display opens at 405x720.
    PixelRect fitted = Fit(displayWidth, displayHeight, displayWidth, displayHeight, gameWidth, gameHeight).area;
    return {0, 0, fitted.width, fitted.height};
}

Letterbox Letterbox::Fit(int drawableWidth, int drawableHeight, int windowWidth, int windowHeight, int gameWidth,
                         int gameHeight)
{
    Letterbox box;
    if (drawableWidth <= 0 || drawableHeight <= 0 || gameWidth <= 0 || gameHeight <= 0) {
        return box;
    }
    box.drawable = {static_cast<float>(drawableWidth), static_cast<float>(drawableHeight)};
    // Without a window size the scale stays at 1, so ToWindow still has a divisor.
    if (windowWidth > 0 && windowHeight > 0) {
        box.pixelsPerPoint = {box.drawable.x / static_cast<float>(windowWidth),
                              box.drawable.y / static_cast<float>(windowHeight)};
    }
    // In 64 bits: a tall drawable times a large game width must not overflow.
    long long dw = drawableWidth, dh = drawableHeight, gw = gameWidth, gh = gameHeight;
    long long width = dw, height = dh;
    // Compares the two aspect ratios by cross-multiplying, which avoids division. Adding half the
    // divisor rounds to nearest: a 1000x700 drawable gives 393.75, so 394, with the area starting
    // at x = 303.
    if (dw * gh > dh * gw) {
        width = std::clamp((dh * gw * 2 + gh) / (gh * 2), 1LL, dw); // bars left and right
    } else {
        height = std::clamp((dw * gh * 2 + gw) / (gw * 2), 1LL, dh); // bars above and below
    }
    box.area = {static_cast<int>((dw - width) / 2), static_cast<int>((dh - height) / 2), static_cast<int>(width),
                static_cast<int>(height)};
    return box;
}

Vec2 Letterbox::FromWindow(float x, float y) const
{
    // The area is in drawable pixels, so scaling comes before the offset: at scale 2 with area.x =
    // 100, x = 80 becomes 60. Points on the bars fall outside the picture, below zero on the left
    // or top.
    return {x * pixelsPerPoint.x - static_cast<float>(area.x), y * pixelsPerPoint.y - static_cast<float>(area.y)};
}

Vec2 Letterbox::ToWindow(Vec2 pixel) const
{
    return {(pixel.x + static_cast<float>(area.x)) / pixelsPerPoint.x,
            (pixel.y + static_cast<float>(area.y)) / pixelsPerPoint.y};
}

Vec2 Letterbox::FromTouch(float x, float y) const
{
    return {x * static_cast<float>(area.width), y * static_cast<float>(area.height)};
}

} // namespace tw
