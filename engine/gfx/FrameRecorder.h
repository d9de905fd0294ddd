#pragma once

#include "engine/gfx/RenderDevice.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tw {

// Takes down what a frame draws instead of drawing it, so that a frame that would look just
// like the one last shown need not be drawn, or shown, at all. Play draws the recording on
// the target device.
class FrameRecorder : public RenderDevice {
public:
    explicit FrameRecorder(RenderDevice& target) : target_(&target) {}

    Vec2 OutputSize() const override { return target_->OutputSize(); }
    void BeginFrame(Color clear) override;
    void DrawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                       const std::vector<int>& indices) override;
    void SetClip(std::optional<PixelRect> clip) override;
    void EndFrame() override {}
    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override
    {
        return target_->ReadPixels(rgba, width, height);
    }

    // Whether the frame just recorded differs from the last one played.
    bool Changed() const;
    // The pixels (with a pixel's margin) in which the frame just recorded can differ from the
    // last one played; nothing when all of it may (the first frame, a new clear colour or clip).
    std::optional<PixelRect> ChangedArea() const;
    // Draws the frame just recorded on the target, from BeginFrame to EndFrame: only its
    // changed area when the target keeps its picture.
    void Play();
    // The next frame counts as changed whatever it shows (the window lost its picture).
    void Invalidate() { stale_ = true; }

private:
    struct Call {
        bool isClip;
        const Texture* texture; // null for plain colour
        std::uint64_t textureId, revision;
        std::optional<PixelRect> clip;
        std::size_t firstVertex, vertexCount, firstIndex, indexCount;
    };
    struct Recording {
        Color clear;
        std::vector<Call> calls;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        bool operator==(const Recording& other) const;
        // Whether call i of this recording draws just what call j of `other` does.
        bool SameCall(std::size_t i, const Recording& other, std::size_t j) const;
    };

    RenderDevice* target_;
    Recording now_, shown_;
    bool stale_ = true;
    // Scratch for Play, so that a played frame allocates nothing once warm.
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace tw
