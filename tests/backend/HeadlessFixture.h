#pragma once

#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/gfx/RenderDevice.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace tw::test {

// A headless backend (the in-memory rasteriser) and an empty world, for each test.
class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Get().Reset();
        BackendOptions options;
        options.headless = true;
        options.width = 540;
        options.height = 960;
        backend = Backend::Open(options);
        ASSERT_NE(backend, nullptr);
    }
    void TearDown() override
    {
        Engine::Get().Reset();
        backend.reset();
    }

    RenderDevice& device() { return backend->device(); }

    // Reads the frame and returns the RGBA of one screen pixel.
    std::array<std::uint8_t, 4> PixelAt(int x, int y)
    {
        int w = 0, h = 0;
        EXPECT_TRUE(device().ReadPixels(frame, w, h));
        EXPECT_EQ(w, 540);
        EXPECT_EQ(h, 960);
        std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
        return {frame[at], frame[at + 1], frame[at + 2], frame[at + 3]};
    }

    std::unique_ptr<Backend> backend;
    std::vector<std::uint8_t> frame;
};

using Rgba = std::array<std::uint8_t, 4>;

} // namespace tw::test
