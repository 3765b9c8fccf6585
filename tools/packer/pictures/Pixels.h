#pragma once

#include <span>

#include "engine/assets/PackedFormats.h"

namespace Zeb::Packer {

/// The largest texture that every OpenGL ES 3.0 device takes.
constexpr int MAX_TEXTURE_SIDE = 2048;

/// Converts what the SVG renderer draws: premultiplied 0xAARRGGBB words, the top row first.
Engine::ImageData FromPremultipliedArgb(std::span<const std::uint32_t> pixels, int width, int height);

/// Gives every transparent pixel the colour of the nearest visible one, so that filtering mixes in no black.
void BleedColors(Engine::ImageData& image);

/// Copies `image` into `target` with its bottom left at `corner`, and repeats its edge for `margin` pixels around.
void Blit(const Engine::ImageData& image, Engine::ImageData& target, glm::ivec2 corner, int margin);

}  // namespace Zeb::Packer
