#include "packer/Converter.h"

namespace Zeb::Packer {

namespace {

void ConvertText(const Source& source, Output& output) {
    output.Add(source.name, Engine::AssetKind::TEXT, Engine::ToBytes(source.text));
}

constexpr SourceFormat FORMATS[] = {
    {".txt", ConvertText},
};

}  // namespace

const SourceFormat* FindFormat(std::string_view fileName) {
    const SourceFormat* best = nullptr;
    for (const SourceFormat& format : FORMATS) {
        if (fileName.ends_with(format.suffix) && (!best || format.suffix.size() > best->suffix.size())) {
            best = &format;
        }
    }
    return best;
}

}  // namespace Zeb::Packer
