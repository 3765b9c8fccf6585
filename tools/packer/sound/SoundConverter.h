#pragma once

#include "packer/Converter.h"

namespace Zeb::Packer {

/// Synthesises each sound of a `.sound.json` recipe, at the loudness it asks for.
void ConvertSounds(const Source& source, Output& output);

}  // namespace Zeb::Packer
