#pragma once

#include "packer/Converter.h"

namespace Zeb::Packer {

/// A picture, or a sheet of them, into loose sprites that PackAtlases later gathers.
void ConvertSprites(const Source& source, Output& output);

/// A picture into a texture of its own.
void ConvertTexture(const Source& source, Output& output);

}  // namespace Zeb::Packer
