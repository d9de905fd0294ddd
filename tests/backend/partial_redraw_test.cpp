/*
 * Plays short runs of frames through a FrameRecorder onto an SdlRenderDevice and checks that
 * redrawing part of a picture gives the same bytes as drawing the frame whole. SurfaceDevice owns
 * the whole chain, from surface to recorder: Show records and plays a frame and reports the area
 * it changed, and Pixels reads the result and presents it. The comparing tests keep one device
 * across frames and give the final frame to a fresh one, whose first frame is drawn in full. The
 * others check the reported area itself.
 */
#include "engine/backend/SdlRenderDevice.h"
#include "engine/gfx/FrameRecorder.h"
#include "engine/gfx/Texture.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace tw {
namespace {

constexpr int Width = 64, Height = 48;

struct Quad {
    float x, y, size;
    Color color;
    const Texture* texture = nullptr;
    Vec2 uvMin{0, 0}, uvMax{1, 1};
    float turn = 0; // radians about the centre
};

// The window's device on SDL's software renderer over a surface: the same code that keeps
// the picture between frames, without a display.
class SurfaceDevice {
public:
    // Each member is built from the one before it, so the order in which they are declared below
    // matters: surface, renderer, device, recorder.
    SurfaceDevice()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)), device_(std::make_unique<SdlRenderDevice>(renderer_)),
          recorder_(*device_)
    {
        device_->SetArea({0, 0, Width, Height});
    }
    ~SurfaceDevice()
    {
        // The device goes before the renderer it was given, and the surface goes last because the
        // renderer draws into it.
        device_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    // Records the quads as a frame and plays it the way a window run does; the part of the
    // frame it changed, as the recorder told it to the device.
    std::optional<PixelRect> Show(Color clear, const std::vector<Quad>& quads)
    {
        // No value in the returned area means the whole frame was redrawn; a width of 0 means
        // nothing changed.
        recorder_.BeginFrame(clear);
        for (const Quad& q : quads) {
            // x and y are the top left of the square before turning. Each corner is an offset from
            // the centre, rotated and moved back, so a turn of 0 puts the first corner at exactly
            // x, y. With y running down, a positive turn is clockwise.
            const float half = q.size / 2, c = std::cos(q.turn), s = std::sin(q.turn);
            const auto corner = [&](float dx, float dy) {
                return Vec2{q.x + half + dx * c - dy * s, q.y + half + dx * s + dy * c};
            };
            const Vec2 corners[4] = {corner(-half, -half), corner(half, -half), corner(half, half),
                                     corner(-half, half)};
            recorder_.DrawQuad(q.texture, corners, q.color, q.uvMin, q.uvMax);
        }
        recorder_.EndFrame();
        std::optional<PixelRect> area = recorder_.ChangedArea();
        // An unchanged frame is not played at all, so the picture from the frame before has to
        // stand.
        if (recorder_.Changed()) {
            recorder_.Play();
        }
        return area;
    }
    std::vector<std::uint8_t> Pixels()
    {
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(device_->ReadPixels(rgba, w, h));
        // Presenting finishes the frame, which is why the tests also call Pixels between two
        // frames and drop what it returns.
        device_->Present();
        return rgba;
    }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SdlRenderDevice> device_;
    FrameRecorder recorder_;
};

// Green is translucent on purpose: where a redraw blended it over its own old pixels, the result
// would come out denser than in a whole frame.
const Color Sky = Color::FromBytes(20, 40, 90), Red = Color::FromBytes(220, 30, 30), Green{0.1f, 0.8f, 0.2f, 0.6f},
            Gold = Color::FromBytes(250, 200, 40);

// A frame redrawn only where it changed must look exactly like the same frame drawn whole.
TEST(PartialRedraw, AFrameRedrawnWhereItChangedMatchesOneDrawnWhole)
{
    auto dots = std::make_shared<Texture>(4, 4, FilterMode::Point);
    for (int i = 0; i < 16; ++i) {
        // Each third texel is clear (0, 3, 6 and so on), so what lies under the quad shows through
        // the holes and must be redrawn too.
        dots->SetPixel(i % 4, i / 4, i % 3 ? Color::White() : Color::Clear());
    }
    // The first quad is 64 pixels square and covers the whole 64 x 48 picture, so the other quads
    // are drawn over sky.
    const std::vector<Quad> before = {{0, 0, 64, Sky},
                                      {5, 5, 12, Red},
                                      {30, 20, 10, Green},
                                      {40, 4, 16, Gold, dots.get()}};
    struct Case {
        const char* what;
        std::vector<Quad> after;
    };
    // Each case differs from the first frame by one quad. Where a quad comes or goes, those after
    // it shift by a place in the list although they look the same.
    const Case cases[] = {
        {"a translucent quad moved over another",
         {{0, 0, 64, Sky}, {5, 5, 12, Red}, {8, 9, 10, Green}, {40, 4, 16, Gold, dots.get()}}},
        {"a quad came between two",
         {{0, 0, 64, Sky}, {5, 5, 12, Red}, {20, 30, 14, Gold}, {30, 20, 10, Green}, {40, 4, 16, Gold, dots.get()}}},
        {"a quad went", {{0, 0, 64, Sky}, {5, 5, 12, Red}, {40, 4, 16, Gold, dots.get()}}},
        {"a textured quad turned colour",
         {{0, 0, 64, Sky}, {5, 5, 12, Red}, {30, 20, 10, Green}, {40, 4, 16, Red, dots.get()}}},
        {"a quad moved off a fraction of a pixel",
         {{0, 0, 64, Sky}, {5.5f, 5.25f, 12, Red}, {30, 20, 10, Green}, {40, 4, 16, Gold, dots.get()}}},
    };
    for (const Case& c : cases) {
        // Both devices are new for each case, so nothing carries over from the case before.
        SurfaceDevice kept, whole;
        kept.Show(Color::Black(), before);
        kept.Pixels();
        // Without this check a recorder that redrew everything would pass, as two whole frames
        // would be compared.
        ASSERT_TRUE(kept.Show(Color::Black(), c.after).has_value()) << c.what << ": redrawn in part";
        whole.Show(Color::Black(), c.after);
        EXPECT_EQ(kept.Pixels(), whole.Pixels()) << c.what;
    }
}

TEST(PartialRedraw, ChangedAreaCoversWhatMovedAndNothingElse)
{
    SurfaceDevice screen;
    EXPECT_FALSE(screen.Show(Color::Black(), {{0, 0, 64, Sky}, {5, 5, 10, Red}, {40, 30, 8, Gold}}).has_value())
        << "the first frame has nothing to keep";
    screen.Pixels();
    // Gold goes from x 40..48 to 44..52 at y 30..38. Together that is 40..52 by 30..38, and a
    // pixel more on each side gives 39..53 by 29..39: 14 wide and 10 high.
    auto area = screen.Show(Color::Black(), {{0, 0, 64, Sky}, {5, 5, 10, Red}, {44, 30, 8, Gold}});
    ASSERT_TRUE(area.has_value());
    // The gold quad's old and new places, a pixel round; the red one stays out.
    EXPECT_EQ(area->x, 39);
    EXPECT_EQ(area->y, 29);
    EXPECT_EQ(area->width, 14);
    EXPECT_EQ(area->height, 10);
}

TEST(PartialRedraw, ANewClearColourRedrawsEverything)
{
    SurfaceDevice screen;
    // The red quad leaves most of the picture bare, so a new clear colour changes pixels that no
    // quad touches.
    screen.Show(Color::Black(), {{5, 5, 10, Red}});
    screen.Pixels();
    EXPECT_FALSE(screen.Show(Sky, {{5, 5, 10, Red}}).has_value());
    // The area has a value here, unlike after a full redraw, and its width says that there was
    // nothing to do.
    EXPECT_EQ(screen.Show(Sky, {{5, 5, 10, Red}})->width, 0) << "an unchanged frame changes nothing";
}

// A dialog's panel is stretched from a few texels of its picture; what fades or moves out over
// it changes a strip narrower than a texel's share, and the strip must still show the panel.
TEST(PartialRedraw, WhatLeavesAStretchedPanelLeavesItWhole)
{
    auto panelArt = std::make_shared<Texture>(4, 4, FilterMode::Bilinear);
    for (int i = 0; i < 16; ++i) {
        // The red and green steps make all sixteen texels differ, so a sample taken a little off
        // its place changes the colour.
        panelArt->SetPixel(i % 4, i / 4,
                           Color::FromBytes(static_cast<std::uint8_t>(120 + 40 * (i % 4)),
                                            static_cast<std::uint8_t>(60 * (i / 4)), 200));
    }
    auto round = std::make_shared<Texture>(4, 4, FilterMode::Bilinear);
    for (int i = 0; i < 16; ++i) {
        // The four corner texels are clear and the rest white; bilinear filtering turns that into
        // a soft edge.
        round->SetPixel(i % 4, i / 4,
                        (i % 4 == 0 || i % 4 == 3) && (i / 4 == 0 || i / 4 == 3) ? Color::Clear() : Color::White());
    }
    // Black at 55 percent: a strip dimmed twice, or not at all, would stand out from its
    // surroundings.
    const Color dim{0, 0, 0, 0.55f};
    const auto dialog = [&](Quad panel, std::vector<Quad> over) {
        // The layers run from back to front: sky, a red quad, the dimming, the panel, what lies
        // over it, then the icon. A partial redraw has to rebuild the whole stack inside its
        // strip, and the order decides the blend.
        std::vector<Quad> frame = {{0, 0, 64, Sky, round.get()}, {5, 5, 12, Red}, {0, 0, 64, dim}, panel};
        frame.insert(frame.end(), over.begin(), over.end());
        frame.push_back({26, 30, 8, Gold, round.get()}); // the panel's icon, over everything
        return frame;
    };
    // The toast stays in place and changes its alpha; the coin is 5 pixels wide and moves 8 at a
    // time, so its old and new places do not overlap.
    const auto toast = [&](float alpha) { return Quad{10, 14, 12, Color{0.2f, 0.2f, 0.25f, alpha}, round.get()}; };
    const auto coin = [&](float x) { return Quad{x, 20, 5, Gold, round.get()}; };
    struct Case {
        const char* what;
        Quad panel;
        std::vector<std::vector<Quad>> over; // frame by frame, over the panel
    };
    // A quarter of a picture 4 texels wide is one texel, here spread over 40 pixels.
    const Quad flat{6, 4, 40, Color::White(), panelArt.get(), {0.25f, 0.25f}, {0.5f, 0.5f}};
    // Three texels over 40 pixels, about 13.3 each, from a corner that is not on a whole pixel.
    const Quad shaded{6.5f, 4.25f, 40, Color::White(), panelArt.get(), {0.25f, 0.25f}, {1, 1}};
    auto crisp = std::make_shared<Texture>(4, 4, FilterMode::Point);
    for (int i = 0; i < 16; ++i) {
        crisp->SetPixel(i % 4, i / 4,
                        Color::FromBytes(static_cast<std::uint8_t>(50 * (i % 4)), 120,
                                         static_cast<std::uint8_t>(50 * (i / 4))));
    }
    // Four unfiltered texels over 40 pixels give steps 10 pixels wide, whose edges must not shift
    // when a part is redrawn.
    const Quad pixelArt{6.5f, 4.25f, 40, Color::White(), crisp.get()};
    auto fine = std::make_shared<Texture>(64, 64, FilterMode::Bilinear);
    for (int i = 0; i < 64 * 64; ++i) {
        const int x = i % 64, y = i / 64;
        // Checks of 5 by 7 texels, with each third column of the purple ones translucent. At 64
        // texels in 40 pixels a pixel spans 1.6 texels, so a small shift in sampling picks other
        // ones.
        fine->SetPixel(x, y, (x / 5 + y / 7) % 2 ? Color::White() : Color{0.3f, 0.1f, 0.6f, (x % 3) ? 1.0f : 0.4f});
    }
    const Quad shrunk{6.5f, 4.25f, 40, Color::White(), fine.get()};
    // Half a radian is about 29 degrees, so the panel's sides cut across the upright strip that is
    // redrawn.
    const Quad turned{6.5f, 4.25f, 40, Color::White(), fine.get(), {0, 0}, {1, 1}, 0.5f};
    // The last entry of each run is empty: whatever lay over the panel has gone, and the panel
    // must be back as it was.
    const Case cases[] = {
        {"a toast fades out over a panel stretched from one texel",
         flat,
         {{toast(0.9f)}, {toast(0.5f)}, {toast(0.1f)}, {}}},
        {"a toast fades out over a shaded panel a fraction of a pixel off",
         shaded,
         {{toast(0.9f)}, {toast(0.5f)}, {toast(0.1f)}, {}}},
        {"a coin flies out over the panel", shaded, {{coin(14)}, {coin(22)}, {coin(30)}, {}}},
        {"a toast fades out over a panel shrunk from a finer picture",
         shrunk,
         {{toast(0.9f)}, {toast(0.5f)}, {toast(0.1f)}, {}}},
        {"a toast fades out over a turned picture", turned, {{toast(0.9f)}, {toast(0.5f)}, {toast(0.1f)}, {}}},
        {"a toast fades out over a panel of crisp texels", pixelArt, {{toast(0.9f)}, {toast(0.5f)}, {toast(0.1f)}, {}}},
    };
    for (const Case& c : cases) {
        // One device lives through all steps of a case, so an error left by an early frame is
        // still there to be caught in a later one.
        SurfaceDevice kept;
        kept.Show(Color::Black(), dialog(c.panel, {}));
        kept.Pixels();
        for (std::size_t step = 0; step < c.over.size(); ++step) {
            const std::vector<Quad> frame = dialog(c.panel, c.over[step]);
            ASSERT_TRUE(kept.Show(Color::Black(), frame).has_value()) << c.what << ": redrawn in part";
            // The reference is new at every step, since a device with a frame behind it could
            // redraw in part itself.
            SurfaceDevice whole;
            whole.Show(Color::Black(), frame);
            EXPECT_EQ(kept.Pixels(), whole.Pixels()) << c.what << ", frame " << step;
        }
    }
}

} // namespace
} // namespace tw
