/*
 * Creates the SDL renderer for a window, preferring an accelerated one. If none can be made, or
 * the one obtained is OpenGL running on the CPU, SDL's own software renderer is used instead. That
 * check needs a live renderer, since the GL name is read from its context, so the first one is
 * created, questioned and perhaps replaced.
 */
#include "engine/backend/WindowRenderer.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

namespace tw {
namespace {

// What the renderer's GL context says it runs on, empty when it is no GL renderer.
std::string GlRendererName(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    // Matching the start of the name also takes in SDL's "opengles" and "opengles2" drivers.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).rfind("opengl", 0) != 0) {
        return {};
    }
    constexpr unsigned GlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(GlRenderer) : nullptr;
    // Copied because the string belongs to the GL context, while the caller still logs it after
    // destroying the renderer.
    return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

bool DrawsOnCpu(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    constexpr std::array<std::string_view, 4> softwareGl{"llvmpipe", "softpipe", "swrast", "software rasterizer"};
    // An empty name contains none of these words, so a renderer that is not GL is never replaced
    // on this ground.
    return std::any_of(softwareGl.begin(), softwareGl.end(),
                       [&](std::string_view word) { return name.find(word) != std::string::npos; });
}

SDL_Renderer* CreateSoftware(SDL_Window* window, Uint32 flags)
{
    // Shown straight through the window system's shared memory, not handed to a GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The vsync flag passes through; only the accelerated bit is exchanged for the software one.
    return SDL_CreateRenderer(window, -1, (flags & ~SDL_RENDERER_ACCELERATED) | SDL_RENDERER_SOFTWARE);
}

} // namespace

SDL_Renderer* CreateWindowRenderer(SDL_Window* window, bool vsync)
{
    Uint32 flags = SDL_RENDERER_ACCELERATED;
    if (vsync) {
        flags |= SDL_RENDERER_PRESENTVSYNC;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) {
        Log::Warning(Format("No accelerated renderer, drawing in software: {0}", SDL_GetError()));
        renderer = CreateSoftware(window, flags);
    } else if (const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER); !chosen || !*chosen) {
        // A renderer named by the player (SDL_RENDER_DRIVER) is kept as it is.
        const std::string gl = GlRendererName(renderer);
        if (DrawsOnCpu(gl)) {
            // A window holds one renderer at a time, so the old one has to go before another is
            // created. If the software one then fails, the accelerated one is made afresh.
            SDL_DestroyRenderer(renderer);
            renderer = CreateSoftware(window, flags);
            if (renderer) {
                Log::Info(Format("The only GL here ({0}) draws on the CPU: drawing with SDL's software renderer", gl));
            } else {
                Log::Warning(Format("Software renderer not created, back to {0}: {1}", gl, SDL_GetError()));
                renderer = SDL_CreateRenderer(window, -1, flags);
            }
        }
    }
    if (!renderer) {
        // Reached only when the last attempt failed too; the caller then receives null.
        Log::Error(Format("Renderer not created: {0}", SDL_GetError()));
    }
    return renderer;
}

} // namespace tw
