/*
 * Draws one label with a coloured run through the canvas and UIRenderer, then counts pixels near
 * each expected colour instead of comparing glyph shapes.
 */
#include "HeadlessFixture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"

namespace tw::test {
namespace {

using RichTextRenderTest = HeadlessTest;

// Counts the pixels of the frame that are close to a colour.
int CountNear(const std::vector<std::uint8_t>& frame, Rgba want)
{
    int count = 0;
    for (std::size_t i = 0; i < frame.size(); i += 4) {
        int d = 0;
        for (int c = 0; c < 3; ++c) {
            // The distance is the sum of the red, green and blue differences, without alpha. White
            // and red are 510 apart, so with a limit of 40 no pixel counts for both, and most
            // blended glyph edges count for neither.
            d += std::abs(static_cast<int>(frame[i + static_cast<std::size_t>(c)]) - want[static_cast<std::size_t>(c)]);
        }
        count += d < 40 ? 1 : 0;
    }
    return count;
}

TEST_F(RichTextRenderTest, ColourTagPaintsItsRunInItsOwnColour)
{
    GameObject* canvas = CreateUIObject("Canvas", nullptr);
    canvas->AddComponent<Canvas>();
    GameObject* label = CreateUIObject("Label", &canvas->transform());
    RectTransform::Of(*label)->SetSize({1000, 200});
    auto* text = label->AddComponent<Text>();
    text->fontSize = 96;
    text->SetColor(Color{1, 1, 1, 1});
    text->SetText("WWW <color=#FF0000>WWW</color>");
    // The engine takes a step after the objects are set up and before they are drawn.
    Engine::Get().Step();

    device().BeginFrame(Color::Black());
    UIRenderer().Draw(device());
    device().EndFrame();
    int w = 0, h = 0;
    ASSERT_TRUE(device().ReadPixels(frame, w, h));
    EXPECT_GT(CountNear(frame, {255, 255, 255, 255}), 200) << "the untagged run is white";
    EXPECT_GT(CountNear(frame, {255, 0, 0, 255}), 200) << "the tagged run is red";
}

} // namespace
} // namespace tw::test
