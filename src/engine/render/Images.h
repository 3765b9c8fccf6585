#pragma once

#include <optional>

#include "engine/assets/PackedFormats.h"

/// Pictures in memory, and the files that other programs keep them in.
namespace Zeb::Engine::Images {

inline constexpr int DEFAULT_JPG_QUALITY = 75;

Bytes EncodePng(const ImageData& image);
Bytes EncodeJpg(const ImageData& image, int quality = DEFAULT_JPG_QUALITY);

/// Nothing when the bytes are not a sound PNG or JPG file, or the picture is larger than a texture may be.
std::optional<ImageData> Decode(ByteSpan file);

/// A rectangle of the picture, from its bottom left. Throws std::out_of_range unless it lies within and has pixels.
ImageData Crop(const ImageData& image, int x, int y, int width, int height);

glm::u8vec4 PixelAt(const ImageData& image, int x, int y);

}  // namespace Zeb::Engine::Images
