/*
 * Checks that a painted texture makes its pixels on demand, can drop and repaint them, and keeps
 * them once they were written by hand. Gradient counts the paintings through a reference to the
 * caller's int, so that int has to outlive the texture.
 */
#include "engine/gfx/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tw {
namespace {

// A 3 x 2 picture whose every pixel differs, counting how often it was painted.
std::shared_ptr<Texture> Gradient(int& paints)
{
    return Texture::Painted(3, 2, FilterMode::Point, [&paints](Texture& t) {
        ++paints;
        for (int y = 0; y < t.height(); ++y) {
            for (int x = 0; x < t.width(); ++x) {
                t.SetPixel(x, y,
                           Color::FromBytes(static_cast<std::uint8_t>(80 * x), static_cast<std::uint8_t>(100 * y), 7));
            }
        }
    });
}

TEST(PaintedTexture, IsPaintedOnlyWhenReadAndAgainAfterItsPixelsWentAway)
{
    int paints = 0;
    auto texture = Gradient(paints);
    EXPECT_EQ(paints, 0) << "a picture nobody reads costs nothing";
    const auto first = texture->pixels();
    // Pixel (2, 1) is painted as 80 * 2 = 160 and 100 * 1 = 100.
    EXPECT_EQ(texture->GetPixel(2, 1), Color::FromBytes(160, 100, 7));
    const auto revision = texture->revision();
    texture->ReleasePixels();
    EXPECT_EQ(texture->pixels(), first);
    // The first two reads shared one painting, and the read after the release caused the second.
    EXPECT_EQ(paints, 2);
    EXPECT_EQ(texture->revision(), revision) << "painting again is no change to upload";
}

TEST(PaintedTexture, KeepsPixelsWrittenByHand)
{
    struct Case {
        const char* what;
        void (*write)(Texture&);
        Color rest; // pixel 1,1 after the write
    };
    const Color painted = Color::FromBytes(80, 100, 7);
    // SetPixel and the four bytes written through mutablePixels touch only pixel (0, 0), so (1, 1)
    // keeps its painted colour; Fill covers both.
    const Case cases[] = {
        {"SetPixel", [](Texture& t) { t.SetPixel(0, 0, Color::White()); }, painted},
        {"Fill", [](Texture& t) { t.Fill(Color::White()); }, Color::White()},
        {"mutablePixels", [](Texture& t) { std::fill_n(t.mutablePixels().begin(), 4, 255); }, painted},
    };
    for (const Case& c : cases) {
        int paints = 0;
        auto texture = Gradient(paints);
        c.write(*texture);
        // After a write by hand the release must keep the pixels, since painting again would lose
        // the write.
        texture->ReleasePixels();
        EXPECT_EQ(texture->GetPixel(0, 0), Color::White()) << c.what;
        EXPECT_EQ(texture->GetPixel(1, 1), c.rest) << c.what;
    }
    Texture plain(2, 2);
    plain.SetPixel(1, 1, Color::White());
    plain.ReleasePixels();
    EXPECT_EQ(plain.GetPixel(1, 1), Color::White()) << "a texture made by hand never lets its pixels go";
}

} // namespace
} // namespace tw
