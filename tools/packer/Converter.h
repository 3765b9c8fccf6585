#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/AssetKind.h"
#include "engine/assets/PackedFormats.h"
#include "packer/Source.h"

namespace Zeb::Packer {

/// Collects the assets made from one source file.
class Output {
public:
    /// `name` is the source's name, or one derived from it: "Models/Apple/Slice0".
    void Add(std::string name, std::string_view kind, Engine::Bytes bytes) {
        m_Entries.push_back({std::move(name), std::string(kind), std::move(bytes)});
    }

    std::vector<Engine::AssetEntry> Take() { return std::move(m_Entries); }

private:
    std::vector<Engine::AssetEntry> m_Entries;
};

/// Turns one source file into assets, or raises SourceError. Converters run side by side on several threads, and
/// their results are kept until the source changes, so the result may depend on nothing but the source.
using Converter = void (*)(const Source& source, Output& output);

/// The sources that end in `suffix` go to `convert`.
struct SourceFormat {
    std::string_view suffix;
    Converter convert;
};

/// The format with the longest suffix that the file's name ends in; null when there is none.
const SourceFormat* FindFormat(std::string_view fileName);

}  // namespace Zeb::Packer
