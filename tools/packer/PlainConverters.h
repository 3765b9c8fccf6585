#pragma once

#include "packer/Converter.h"

// The sources that go into the package much as they are written.

namespace Zeb::Packer {

void ConvertText(const Source& source, Output& output);
void ConvertShader(const Source& source, Output& output);
void ConvertMaterial(const Source& source, Output& output);
void ConvertScene(const Source& source, Output& output);
void ConvertSettings(const Source& source, Output& output);
/// Settings when the file lies in a Config folder, a template otherwise.
void ConvertJson(const Source& source, Output& output);
/// Copies an installed font, and its licence as the text asset of its name + "Licence".
void ConvertFont(const Source& source, Output& output);

}  // namespace Zeb::Packer
