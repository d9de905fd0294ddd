#include "BoardFixture.h"

#include "src/board/ColourSymbols.h"

#include <array>
#include <set>

using namespace tw;
using namespace tw::test;

namespace {

// How white each cell of a `cells` x `cells` grid over the symbol is: the picture as it reads
// when it is drawn only that many pixels across.
std::vector<float> Coarse(const Sprite& sprite, int cells)
{
    const Texture& t = *sprite.texture;
    std::vector<float> out(static_cast<std::size_t>(cells * cells), 0);
    for (int y = 0; y < t.height(); ++y) {
        for (int x = 0; x < t.width(); ++x) {
            Color c = t.GetPixel(x, y);
            out[static_cast<std::size_t>(y * cells / t.height() * cells + x * cells / t.width())] += c.r * c.a;
        }
    }
    float per = static_cast<float>(t.width() * t.height()) / static_cast<float>(cells * cells);
    for (float& v : out) {
        v /= per;
    }
    return out;
}

} // namespace

TEST(ColourSymbols, EveryPaletteColourHasASymbolOfItsOwnAndOthersTakeTheNearest)
{
    const char* palette[] = {"#D55E00", "#56B4E9", "#F0E442", "#009E73", "#CC79A7", "#1C1C1C",
                             "#F4F4F4", "#E69F00", "#0072B2", "#7A4419", "#6E6E6E", "#2B2D8C"};
    std::set<int> seen;
    for (const char* colour : palette) {
        seen.insert(ColourSymbols::IndexOf(colour));
    }
    EXPECT_EQ(seen.size(), std::size(palette));
    EXPECT_EQ(ColourSymbols::IndexOf("#d55e00"), ColourSymbols::IndexOf("#D55E00"));
    EXPECT_EQ(ColourSymbols::IndexOf("#303030"), ColourSymbols::IndexOf("#1C1C1C")) << "the board's own grey-black";
    EXPECT_EQ(ColourSymbols::IndexOf(""), -1);
    EXPECT_EQ(ColourSymbols::IndexOf("red-ish"), -1);
}

TEST(ColourSymbols, NoTwoSymbolsLookAlikeWhenDrawnTenPixelsAcross)
{
    // A hole's rim symbol at the smallest hole on a 540-pixel-wide phone is about 20 pixels
    // across; compare them at half that, in grey (the sum over the cells of how differently
    // white they are).
    constexpr int Cells = 10;
    std::array<std::vector<float>, ColourSymbols::Count> coarse;
    for (int i = 0; i < ColourSymbols::Count; ++i) {
        coarse[static_cast<std::size_t>(i)] = Coarse(*ColourSymbols::Rim(i), Cells);
    }
    for (int a = 0; a < ColourSymbols::Count; ++a) {
        for (int b = a + 1; b < ColourSymbols::Count; ++b) {
            float difference = 0;
            for (std::size_t k = 0; k < coarse[0].size(); ++k) {
                difference += std::abs(coarse[static_cast<std::size_t>(a)][k] - coarse[static_cast<std::size_t>(b)][k]);
            }
            // A bar and a pair of dots side by side came to 0.85; a dot and a square, 1.7.
            EXPECT_GT(difference, 1.5f) << "symbols " << a << " and " << b;
        }
    }
}

TEST_F(BoardTest, SymbolsFollowTheSettingAtOnceAndMatchAScrewToItsHoles)
{
    WriteLevel("normal_1", LevelJson(3, 1,
                                     {LayerJson({{0, 0, B, R}, {1, 0, R, ""}, {2, 0, "", "", 1}}),
                                      LayerJson({{0, 0, R, B}, {1, 0, B, ""}})}));
    Open(Config::GameModel::Normal, 1);
    ScrewItem* screw = At(0, 0)->screwItem.Get();
    ScrewItem* redHole = At(1, 0)->screwItem.Get();
    ScrewItem* adHole = At(2, 0)->screwItem.Get();
    EXPECT_FALSE(screw->keySymbolSR->enabled());
    EXPECT_FALSE(redHole->holeSymbolSR->enabled());

    DataCenter::instance->SetSymbols(true);
    const int red = ColourSymbols::IndexOf(R), blue = ColourSymbols::IndexOf(B);
    EXPECT_TRUE(screw->keySymbolSR->enabled()) << "applied without a restart";
    EXPECT_EQ(screw->keySymbolSR->sprite(), ColourSymbols::Screw(red));
    EXPECT_EQ(screw->holeSymbolSR->sprite(), ColourSymbols::Rim(blue));
    EXPECT_TRUE(redHole->holeSymbolSR->enabled());
    EXPECT_EQ(redHole->holeSymbolSR->sprite(), ColourSymbols::Rim(red)) << "the red screw's symbol";
    EXPECT_FALSE(adHole->holeSymbolSR->enabled()) << "an ad hole has no colour";
    for (auto& [key, block] : *board->layers[1].Find(0)) {
        EXPECT_FALSE(block->screwItem->keySymbolSR->enabled()) << "hidden layer " << key;
        EXPECT_FALSE(block->screwItem->holeSymbolSR->enabled()) << "hidden layer " << key;
    }

    Move(0, 0, 1, 0);
    Engine::Get().StepSeconds(0.5);
    EXPECT_TRUE(redHole->keySymbolSR->enabled()) << "the screw that landed shows its symbol";
    EXPECT_EQ(redHole->keySymbolSR->sprite(), ColourSymbols::Screw(red));

    DataCenter::instance->SetSymbols(false);
    EXPECT_FALSE(redHole->keySymbolSR->enabled());
    EXPECT_FALSE(redHole->holeSymbolSR->enabled());
}
