// The UI's share of a frame: a screen of buttons, labels and a grid, hit-tested and drawn.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/RenderDevice.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/TextRasterizer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace tw;

// Discards the drawing and counts the vertices it is handed, so the benchmark times the UI's own
// work of hit-testing, layout and building triangles, with no GPU or window in it.
class NullDevice : public RenderDevice {
public:
    Vec2 OutputSize() const override { return {static_cast<float>(Screen::width), static_cast<float>(Screen::height)}; }
    void BeginFrame(Color) override {}
    void DrawTriangles(const Texture*, const std::vector<Vertex>& v, const std::vector<int>&) override
    {
        vertices += v.size();
    }
    void SetClip(std::optional<PixelRect>) override {}
    void EndFrame() override {}
    bool ReadPixels(std::vector<std::uint8_t>&, int&, int&) override { return false; }
    std::size_t vertices = 0;
};

// Measures text by a plain rule instead of a real font, so results don't depend on installed fonts
// or the cost of shaping glyphs. Each texture is created at its size with no glyphs drawn.
class BoxRasterizer : public TextRasterizer {
public:
    float MeasureWidth(std::string_view utf8, const FontStyle& style) override
    {
        // Each byte is half the font size wide: "Picture 7" is 9 bytes, so at size 20 it measures
        // 90.
        return static_cast<float>(utf8.size()) * style.size / 2;
    }
    float LineHeight(const FontStyle& style) override { return style.size; }
    std::shared_ptr<Texture> RenderLine(std::string_view utf8, const FontStyle& style) override
    {
        // The extra pixel makes up for the fraction the cast cuts off and keeps both sides at
        // least 1 for empty text.
        return std::make_shared<Texture>(static_cast<int>(MeasureWidth(utf8, style)) + 1,
                                         static_cast<int>(style.size) + 1);
    }
};

// A gallery-like screen: a grid of 40 cells, each an image with a label, plus 20 buttons.
void BuildScreen()
{
    GameObject* canvas = CreateUIObject("Canvas", nullptr);
    canvas->AddComponent<Canvas>();
    GameObject* grid = CreateUIObject("grid", &canvas->transform());
    RectTransform::Of(*grid)->Stretch();
    auto* layout = grid->AddComponent<GridLayout>();
    layout->cellSize = {240, 240};
    layout->spacing = {20, 20};
    layout->constraintCount = 4;
    for (int i = 0; i < 40; ++i) {
        GameObject* cell = CreateUIObject("cell" + std::to_string(i), &grid->transform());
        cell->AddComponent<Image>();
        GameObject* label = CreateUIObject("label", &cell->transform());
        RectTransform::Of(*label)->Stretch();
        label->AddComponent<Text>()->SetText("Picture " + std::to_string(i));
    }
    for (int i = 0; i < 20; ++i) {
        GameObject* b = CreateUIObject("btn" + std::to_string(i), &canvas->transform());
        // Buttons overlap in a row, 20 units apart: x runs from -200 for the first to 180 for the
        // last.
        RectTransform::Of(*b)->SetAnchoredPosition({static_cast<float>(i * 20 - 200), -800});
        b->AddComponent<Image>();
        b->AddComponent<Button>();
    }
}

void BM_UIFrame(benchmark::State& state)
{
    Engine::Get().Reset();
    Screen::width = 1080;
    Screen::height = 1920;
    BoxRasterizer rasterizer;
    // The rasterizer is installed before the screen is built, so the labels are measured and drawn
    // with it from the start.
    TextRasterizer::SetCurrent(&rasterizer);
    BuildScreen();
    NullDevice device;
    UIRenderer ui;
    PointerFrame pointer{{540, 900}, {540, 900}, false, false, false, true};
    for (auto _ : state) {
        EventSystem::Get().Process(pointer);
        ui.Draw(device);
    }
    // Uses the count that drawing leaves behind, so the compiler can't treat that work as having
    // no result.
    benchmark::DoNotOptimize(device.vertices);
    Engine::Get().Reset();
    // The rasterizer is a local, so the global pointer to it has to be cleared before the function
    // returns.
    TextRasterizer::SetCurrent(nullptr);
}
BENCHMARK(BM_UIFrame)->Unit(benchmark::kMicrosecond);

} // namespace
