/*
 * Chooses the converter for a source file by the end of its name, from a fixed table.
 */
#include "packer/Converter.h"

#include "packer/PlainConverters.h"
#include "packer/models/ModelConverter.h"
#include "packer/pictures/Svg.h"
#include "packer/sound/SoundConverter.h"

namespace Zeb::Packer {

namespace {

// clang-format off
constexpr SourceFormat FORMATS[] = {
    // The longest suffix that fits wins, so the order does not matter.
    {".font.json", ConvertFont},
    {".glsl", ConvertShader},
    {".json", ConvertJson},
    {".material.json", ConvertMaterial},
    {".model.json", ConvertModels},
    {".scene.json", ConvertScene},
    {".settings.json", ConvertSettings},
    {".sound.json", ConvertSounds},
    {".svg", ConvertSprites},
    {".texture.svg", ConvertTexture},
    {".txt", ConvertText},
};
// clang-format on

}  // namespace

const SourceFormat* FindFormat(std::string_view fileName) {
    const SourceFormat* best = nullptr;
    for (const SourceFormat& format : FORMATS) {
        // "Shop.scene.json" fits both ".json" and ".scene.json"; the second is longer and replaces
        // the first, whichever comes first in the table. The match is case-sensitive. The pointer
        // leads into the constant table, so it stays valid and nobody has to free it.
        if (fileName.ends_with(format.suffix) && (!best || format.suffix.size() > best->suffix.size())) {
            best = &format;
        }
    }
    return best;
}

}  // namespace Zeb::Packer
