#pragma once

#include <memory>

#include <SDL_surface.h>

#include "engine/assets/PackedFormats.h"

namespace Zeb::Engine {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Both copy the pixels and turn them over, since a surface has its top row first.
SdlSurface ToSurface(const ImageData& image);
ImageData ToImage(SDL_Surface& surface);

}  // namespace Zeb::Engine
