// What a window's frame costs on SDL's software renderer when a toast fades over a dialog:
// drawn whole, and redrawn only where the toast changed (the window keeps its picture).
#include "engine/backend/SdlRenderDevice.h"
#include "engine/gfx/FrameRecorder.h"
#include "engine/gfx/Texture.h"

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>

namespace {

using namespace tw;

constexpr int Width = 540, Height = 960;

std::shared_ptr<Texture> Picture(int side, FilterMode filter)
{
    auto texture = std::make_shared<Texture>(side, side, filter);
    for (int i = 0; i < side * side; ++i) {
        const int x = i % side, y = i / side;
        texture->SetPixel(x, y,
                          Color{0.4f + 0.5f * static_cast<float>(x) / static_cast<float>(side), 0.5f,
                                0.3f + 0.6f * static_cast<float>(y) / static_cast<float>(side),
                                (x + y) % 5 ? 1.0f : 0.5f});
    }
    return texture;
}

void Quad(RenderDevice& device, const Texture* texture, float x, float y, float w, float h, Color color,
          Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1})
{
    const Vec2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    device.DrawQuad(texture, corners, color, uvMin, uvMax);
}

// A backdrop stretched over the screen, a board of pieces, the dialog's dim, a panel stretched
// from the middle of its picture, icons, and a toast of the given alpha across the panel.
void DrawDialog(RenderDevice& device, const Texture& backdrop, const Texture& piece, const Texture& panel, float toast)
{
    device.BeginFrame(Color::Black());
    Quad(device, &backdrop, 0, 0, Width, Height, Color::White());
    for (int i = 0; i < 48; ++i) {
        Quad(device, &piece, 40.0f + static_cast<float>(i % 6) * 80, 200.0f + static_cast<float>(i / 6) * 80, 72, 72,
             Color::White());
    }
    Quad(device, nullptr, 0, 0, Width, Height, Color{0, 0, 0, 0.55f});
    Quad(device, &panel, 35, 185, 470, 590, Color::White(), {0.45f, 0.45f}, {0.55f, 0.55f});
    if (toast > 0) {
        Quad(device, &piece, 55, 322, 430, 55, Color{0.2f, 0.2f, 0.25f, toast});
    }
    for (int i = 0; i < 3; ++i) {
        Quad(device, &piece, 80.0f + static_cast<float>(i) * 150, 600, 120, 120, Color::White());
    }
    device.EndFrame();
}

void BM_ToastFadingOverADialog(benchmark::State& state)
{
    const bool partial = state.range(0) != 0;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        SdlRenderDevice device(renderer);
        device.SetArea({0, 0, Width, Height});
        FrameRecorder recorder(device);
        auto backdrop = Picture(8, FilterMode::Bilinear), piece = Picture(64, FilterMode::Bilinear),
             panel = Picture(16, FilterMode::Bilinear);
        int frame = 0;
        for (auto _ : state) {
            // The fade's last frames, over and over: each one changes the toast's strip.
            const float toast = static_cast<float>(frame++ % 4) * 0.25f;
            DrawDialog(recorder, *backdrop, *piece, *panel, toast);
            if (!partial) {
                recorder.Invalidate();
            }
            recorder.Play();
            device.Present();
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

} // namespace

BENCHMARK(BM_ToastFadingOverADialog)->ArgNames({"partial"})->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
