#pragma once

#include "engine/gfx/Texture.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace tw {

// RGBA8 pixels, top row first (as ReadPixels gives them), written as a PNG file.
bool SavePng(const std::filesystem::path& path, const std::vector<std::uint8_t>& rgba, int width, int height);

// A picture file (PNG, JPEG...) as a texture; nothing (after a log line) when it can't be read.
std::shared_ptr<Texture> LoadImage(const std::filesystem::path& path, FilterMode filter = FilterMode::Bilinear);

} // namespace tw
