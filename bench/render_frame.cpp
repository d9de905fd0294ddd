// One headless frame at the phone's size: the world's sprites through the headless rasteriser,
// then the UI over them.
#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/ShapeSprites.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/WorldRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tw;

// A board-like crowd: rings, discs, plates and shadows about `side` pixels across, tinted and
// layered, spread over the whole view, some turned. The software renderer's cost is in the
// pixels it blends, so the size matters more than the count.
void BuildWorld(int count, int side)
{
    auto* camera = GameObject::Create("Camera");
    camera->transform().SetPosition({0, 0, -10});
    camera->AddComponent<Camera>()->orthographicSize = 4.8f;
    const float r = static_cast<float>(side) / 2;
    const std::shared_ptr<Sprite> shapes[] = {
        ShapeSprites::Ring(r * 1.2f, r * 0.8f), ShapeSprites::Circle(side),
        ShapeSprites::RoundedRect(side * 4 / 3, side, r / 2), ShapeSprites::SoftBlob(side, side * 2 / 3, r / 3)};
    const Color tints[] = {{0.9f, 0.3f, 0.3f, 1}, {0.3f, 0.8f, 0.4f, 1}, {0.3f, 0.5f, 0.95f, 0.8f}, {1, 0.85f, 0.2f, 1}};
    for (int i = 0; i < count; ++i) {
        auto* object = GameObject::Create("piece");
        float x = -2.6f + 5.2f * static_cast<float>(i % 50) / 49.0f;
        float y = -4.5f + 9.0f * static_cast<float>(i / 50 % 60) / 59.0f;
        object->transform().SetPosition({x, y, static_cast<float>(i % 7) * 0.1f});
        object->transform().SetLocalEulerAngles({0, 0, static_cast<float>(i % 4) * 30.0f});
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(shapes[i % 4]);
        renderer->SetColor(tints[(i / 3) % 4]);
    }
}

// A screen's worth of UI: half rounded panels, half short labels, in a grid over the canvas.
void BuildUi(int count)
{
    GameObject* canvas = CreateUIObject("Canvas", nullptr);
    canvas->AddComponent<Canvas>();
    auto panel = ShapeSprites::RoundedRect(64, 64, 16);
    for (int i = 0; i < count; ++i) {
        GameObject* element = CreateUIObject("element", &canvas->transform());
        auto* rect = RectTransform::Of(*element);
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetSize({100, 60});
        rect->SetAnchoredPosition({60.0f + static_cast<float>(i % 10) * 105, -60.0f - static_cast<float>(i / 10) * 90});
        if (i % 2 == 0) {
            element->AddComponent<Image>()->SetSprite(panel);
        } else {
            auto* text = element->AddComponent<Text>();
            text->SetText(std::to_string(i));
            text->fontSize = 40;
        }
    }
}

void BM_RenderFrame(benchmark::State& state)
{
    BackendOptions options;
    options.headless = true;
    auto backend = Backend::Open(options);
    if (!backend) {
        state.SkipWithError("no headless backend");
        return;
    }
    Engine::Get().Reset();
    BuildWorld(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    BuildUi(static_cast<int>(state.range(2)));
    WorldRenderer world;
    UIRenderer ui;
    for (auto _ : state) {
        RenderDevice& device = backend->device();
        device.BeginFrame(Color::FromBytes(20, 60, 80));
        world.Draw(device);
        ui.Draw(device);
        device.EndFrame();
    }
    Engine::Get().Reset();
}

} // namespace

// 3,000 sprites of 12 px (sparks, far layers) and of 24 and 44 px (pieces; the last covers
// the screen about thirteen times over), with and without 200 UI elements over them.
BENCHMARK(BM_RenderFrame)
    ->ArgNames({"sprites", "px", "ui"})
    ->Args({3000, 12, 0})
    ->Args({3000, 12, 200})
    ->Args({3000, 24, 200})
    ->Args({3000, 44, 200})
    ->Unit(benchmark::kMillisecond);
