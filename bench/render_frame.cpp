// One headless frame at the phone's size: the world's sprites through SDL's software renderer,
// then the UI over them.
#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/ShapeSprites.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/WorldRenderer.h"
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
    WorldRenderer world;
    UIRenderer ui; // screens built by the game add their canvases here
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
// the screen about thirteen times over).
BENCHMARK(BM_RenderFrame)->ArgNames({"sprites", "px"})->Args({3000, 12})->Args({3000, 24})->Args({3000, 44})
    ->Unit(benchmark::kMillisecond);
