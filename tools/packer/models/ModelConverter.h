#pragma once

#include "packer/Converter.h"

namespace Zeb::Packer {

/// Turns each model of a recipe into its meshes and a template that shows them. See "Models" in docs/assets.md.
void ConvertModels(const Source& source, Output& output);

}  // namespace Zeb::Packer
