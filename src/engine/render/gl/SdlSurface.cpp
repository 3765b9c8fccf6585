/*
 * Copies pictures between ImageData and SDL surfaces, turning them over on the way, since images
 * start at the bottom row and surfaces at the top.
 */
#include "engine/render/gl/SdlSurface.h"

#include <cstring>
#include <stdexcept>

#include <SDL_error.h>

namespace Zeb::Engine {
namespace {

// Takes over the surface, to be freed with the handle, and turns SDL's null into an exception.
SdlSurface Own(SDL_Surface* surface) {
    if (!surface) {
        throw std::runtime_error(SDL_GetError());
    }
    return {surface, SDL_FreeSurface};
}

std::uint8_t* RowFromBottom(SDL_Surface& surface, int row) {
    // In a surface 4 rows high, row 0 starts 3 pitches in. The pitch may exceed the pixels' width,
    // so rows are copied singly.
    return static_cast<std::uint8_t*>(surface.pixels) + std::ptrdiff_t{surface.h - 1 - row} * surface.pitch;
}

}  // namespace

SdlSurface ToSurface(const ImageData& image) {
    SdlSurface surface = Own(SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32));
    const std::size_t rowSize = static_cast<std::size_t>(image.width) * ImageData::CHANNELS;
    for (int row = 0; row < image.height; ++row) {
        std::memcpy(RowFromBottom(*surface, row), image.pixels.data() + row * rowSize, rowSize);
    }
    return surface;
}

ImageData ToImage(SDL_Surface& surface) {
    // Whatever the format given, the copy has four bytes a pixel, as ImageData needs.
    const SdlSurface rgba = Own(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    const std::size_t rowSize = static_cast<std::size_t>(rgba->w) * ImageData::CHANNELS;
    ImageData image{.width = rgba->w, .height = rgba->h, .pixels = Bytes(rowSize * rgba->h)};
    for (int row = 0; row < image.height; ++row) {
        std::memcpy(image.pixels.data() + row * rowSize, RowFromBottom(*rgba, row), rowSize);
    }
    return image;
}

}  // namespace Zeb::Engine
