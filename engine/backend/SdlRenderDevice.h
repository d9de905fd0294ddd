#pragma once

#include "engine/backend/QuadCopies.h"
#include "engine/backend/StretchedCopies.h"
#include "engine/gfx/RenderDevice.h"

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace tw {

// The render device on a window's SDL renderer. Textures are uploaded on first use and again when their revision changes, flipped so that the
// texture's bottom row lands at the bottom; they are dropped when the texture dies. The game's
// picture is kept in a texture of its own between frames, so that a frame that changes a
// little (a clock, a shaking icon) redraws only there, then the whole picture is shown; on a
// software renderer the window's own pixels are that picture.
class SdlRenderDevice : public RenderDevice {
public:
    // EndFrame leaves the frame unshown until Present, so that ReadPixels can still read it (a
    // window's picture is gone once shown).
    explicit SdlRenderDevice(SDL_Renderer* renderer);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    Vec2 OutputSize() const override;
    void BeginFrame(Color clear) override;
    void BeginPartialFrame(Color clear, PixelRect changed) override;
    void DrawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                       const std::vector<int>& indices) override;
    void SetClip(std::optional<PixelRect> clip) override;
    void EndFrame() override;
    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;

    // Shows the finished frame on the window.
    void Present();
    // The game's picture within the renderer's output, in real pixels; the rest of the output is
    // cleared to the frame's colour. Takes effect from the next frame.
    void SetArea(PixelRect area);
    // The kept picture is gone (the renderer lost its targets): the next frame draws it whole.
    void ForgetPicture() { pictureKept_ = false; }

private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        std::uint64_t revision = 0;
        int width = 0, height = 0;
    };

    SDL_Texture* Upload(const Texture& texture);
    void Drop(std::uint64_t textureId);
    // Starts drawing into the kept picture, made anew at the area's size when needed; false
    // when the renderer has no such targets and frames are drawn on the window directly.
    bool TargetPicture();
    void Begin(Color clear, std::optional<PixelRect> changed);
    // A frame on a window that keeps its pixels between frames: only what changed is drawn.
    void BeginOnWindow(std::optional<PixelRect> changed);
    // Clears the whole output and draws the frame straight on it.
    void DrawWhole();
    // Clears the part being redrawn and keeps drawing within it.
    void ClearRedrawn();
    // Draws copies_ of the texture: how a software renderer filters a scaled or turned picture.
    void DrawCopies(SDL_Texture* sdlTexture, const Texture& texture);
    // Whether SDL would cut the copy by its source, where it reaches out of the part drawn
    // now; it would then come out otherwise than when drawn whole.
    bool CutWhenDrawn(const QuadCopy& copy) const;
    // Whether triangles with these points can touch the part of the frame being redrawn.
    bool Touches(const std::vector<Vertex>& vertices) const;

    SDL_Renderer* renderer_;
    PixelRect area_;
    bool unpresented_ = false;
    SDL_Texture* picture_ = nullptr;
    bool pictureKept_ = false;
    // A software renderer draws on the window's own surface, which keeps its pixels: no
    // picture of our own is needed to redraw a part.
    bool windowKeepsPicture_ = false;
    PixelRect keptArea_;
    Color clear_;
    std::optional<PixelRect> redrawn_; // the part of the frame being drawn; all of it when empty
    std::optional<PixelRect> clip_;    // the clip the frame asked for
    bool clippedAway_ = false;         // that clip leaves nothing of the redrawn part
    std::unordered_map<std::uint64_t, Uploaded> uploaded_;
    std::vector<Vertex> snapped_;
    std::vector<SDL_Vertex> vertexBuffer_;
    std::vector<QuadCopy> copies_;
    StretchedCopies stretched_;
};

} // namespace tw
