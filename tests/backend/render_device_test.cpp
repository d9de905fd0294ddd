/*
 * Draws small textures through the headless device and reads single pixels back to check
 * placement, row order, tint, blending, texture updates and clipping. Each test draws between
 * BeginFrame and EndFrame and looks at pixels after the frame has ended. Screen rows count from
 * the top, texture rows from the bottom.
 */
#include "HeadlessFixture.h"

#include "engine/gfx/Texture.h"

namespace tw {
namespace {

using test::Rgba;

class RenderDeviceTest : public test::HeadlessTest {
protected:
    void DrawAt(const Texture& texture, float x, float y, Color tint = Color::White())
    {
        // The quad is as large as the texture, so one texel falls on one screen pixel. The corners
        // run from the top left through the top right, as DrawQuad takes them.
        float w = static_cast<float>(texture.width()), h = static_cast<float>(texture.height());
        const Vec2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
        device().DrawQuad(&texture, corners, tint);
    }
};

TEST_F(RenderDeviceTest, PointFilteredTextureComesBackPixelForPixel)
{
    // Every pixel different, so a flip, a shift or a blur by one pixel shows.
    Texture texture(5, 3, FilterMode::Point);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            // The largest values are 170 and 160, so the casts to bytes lose nothing.
            texture.SetPixel(x, y, Color::FromBytes(static_cast<std::uint8_t>(40 * x + 10), static_cast<std::uint8_t>(70 * y + 20), 200));
        }
    }
    device().BeginFrame(Color::Black());
    DrawAt(texture, 10, 20);
    device().EndFrame();

    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            // Row 0 of the texture is its bottom row.
            Rgba expected{static_cast<std::uint8_t>(40 * x + 10), static_cast<std::uint8_t>(70 * y + 20), 200, 255};
            // Texture row 0 lands on screen row 22 and row 2 on row 20.
            EXPECT_EQ(PixelAt(10 + x, 20 + 2 - y), expected) << "texture pixel " << x << "," << y;
        }
    }
    // The texture fills columns 10 to 14, so these two are the nearest ones outside it.
    EXPECT_EQ(PixelAt(9, 20), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(PixelAt(15, 22), (Rgba{0, 0, 0, 255}));
}

TEST_F(RenderDeviceTest, TintMultipliesAndAlphaBlendsOverTheBackground)
{
    Texture white(4, 4, FilterMode::Point);
    white.Fill(Color::White());
    device().BeginFrame(Color::FromBytes(0, 0, 200));
    DrawAt(white, 0, 0, Color{1, 0.5f, 0, 0.5f});
    device().EndFrame();
    Rgba p = PixelAt(1, 1);
    // The tint makes the white (255, 128, 0) at half alpha. Over a blue of 200 that leaves about
    // 128, 64 and 100, with 2 to spare for rounding.
    EXPECT_NEAR(p[0], 128, 2);
    EXPECT_NEAR(p[1], 64, 2);
    EXPECT_NEAR(p[2], 100, 2);
}

TEST_F(RenderDeviceTest, ChangedPixelsShowInTheNextFrame)
{
    auto texture = std::make_unique<Texture>(2, 2, FilterMode::Point);
    texture->Fill(Color::FromBytes(255, 0, 0));
    device().BeginFrame(Color::Black());
    DrawAt(*texture, 0, 0);
    device().EndFrame();
    // This frame makes the device draw the texture once, so that any pixels it held on to would
    // show red again below.
    EXPECT_EQ(PixelAt(0, 0), (Rgba{255, 0, 0, 255}));

    texture->Fill(Color::FromBytes(0, 255, 0));
    // Apply follows the change and comes before the next draw, which must then show green.
    texture->Apply();
    device().BeginFrame(Color::Black());
    DrawAt(*texture, 0, 0);
    device().EndFrame();
    EXPECT_EQ(PixelAt(0, 0), (Rgba{0, 255, 0, 255}));
}

TEST_F(RenderDeviceTest, ClipKeepsDrawingInsideTheRectangle)
{
    Texture white(20, 20, FilterMode::Point);
    white.Fill(Color::White());
    device().BeginFrame(Color::Black());
    // The clip covers 5 to 9 both ways. The white square covers all three pixels tested below, so
    // the clip alone decides which stay black.
    device().SetClip(PixelRect{5, 5, 5, 5});
    DrawAt(white, 0, 0);
    device().SetClip(std::nullopt);
    device().EndFrame();
    EXPECT_EQ(PixelAt(7, 7), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(PixelAt(12, 7), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(PixelAt(2, 2), (Rgba{0, 0, 0, 255}));
}

} // namespace
} // namespace tw
