#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Vertex.h"

namespace Zeb::Engine {

/// One character of a text, with what the tags around it say.
struct StyledCharacter {
    char32_t code = 0;
    float size = 0.0F;
    /// Absent where the text's own colour holds.
    std::optional<PackedColor> color;
};

/// Splits a UTF-8 text into characters. With `readTags`, `<color=#RRGGBB[AA]>` and `<size=N>` hold until their
/// closing tags and may nest; anything else in angle brackets is ordinary text.
std::vector<StyledCharacter> ParseRichText(std::string_view text, float size, bool readTags);

/// The text up to the end of its first `count` characters, never cut inside a tag.
std::string_view RichTextPrefix(std::string_view text, std::size_t count);

}  // namespace Zeb::Engine
