/*
 * Turns a tagged UTF-8 string into separate characters, each carrying the size and colour in force
 * where it stands. Both functions walk the text from the front through one OpenTags, which either
 * strips a whole tag or leaves the text untouched, so that the next code point is taken as a
 * letter. OpenTags remembers nesting in two stacks, one for colours and one for sizes.
 */
#include "engine/widgets/text/RichText.h"

#include <charconv>

#include "engine/system/Utf8.h"

namespace Zeb::Engine {
namespace {

/// What follows `name` in a tag that starts with it, as a number in the given base.
std::optional<std::uint32_t> NumberAfter(std::string_view name, std::string_view tag, int base) {
    if (!tag.starts_with(name)) return std::nullopt;
    std::uint32_t number = 0;
    const char* end = tag.data() + tag.size();
    const auto [stop, error] = std::from_chars(tag.data() + name.size(), end, number, base);
    // The number must reach the end of the tag, so "size=40px" is refused, as are "size=" with no
    // digits and a number too big for 32 bits.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

std::optional<PackedColor> ColorOf(std::string_view tag) {
    constexpr std::string_view NAME = "color=#";
    const auto number = NumberAfter(NAME, tag, 16);
    // The length is checked because a short number such as "color=#F" would parse too. Six digits
    // get full alpha: FF8000 becomes 0xFF8000FF.
    const bool opaque = tag.size() == NAME.size() + 6;
    if (!number || !(opaque || tag.size() == NAME.size() + 8)) return std::nullopt;
    const std::uint32_t rgba = opaque ? (*number << 8U) | 0xFFU : *number;
    return PackedColor(rgba >> 24U, rgba >> 16U, rgba >> 8U, rgba);
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    /// Takes a tag off the front of the text, if one that it knows is there.
    bool Take(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        const std::size_t end = text.find('>');
        // A refused tag leaves its "<" in place, to be read as an ordinary character.
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    StyledCharacter Style(char32_t code, float plainSize) const {
        return {code, m_Sizes.empty() ? plainSize : m_Sizes.back(),
                m_Colors.empty() ? std::nullopt : std::optional(m_Colors.back())};
    }

private:
    // Closing tags pop only their own stack, so colours and sizes may overlap without nesting
    // properly. A closing tag with nothing open is refused and stays visible.
    bool Apply(std::string_view tag) {
        if (const auto color = ColorOf(tag)) {
            m_Colors.push_back(*color);
        } else if (const auto size = NumberAfter("size=", tag, 10)) {
            m_Sizes.push_back(static_cast<float>(*size));
        } else if (tag == "/color" && !m_Colors.empty()) {
            m_Colors.pop_back();
        } else if (tag == "/size" && !m_Sizes.empty()) {
            m_Sizes.pop_back();
        } else {
            return false;
        }
        return true;
    }

    std::vector<PackedColor> m_Colors;
    std::vector<float> m_Sizes;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, float size, bool readTags) {
    std::vector<StyledCharacter> characters;
    characters.reserve(text.size());
    OpenTags tags;
    while (!text.empty()) {
        if (readTags && tags.Take(text)) continue;
        const char32_t code = TakeCodePoint(text);
        // Control characters other than the line feed are dropped here, after their bytes have
        // been consumed.
        if (code >= U' ' || code == U'\n') characters.push_back(tags.Style(code, size));
    }
    return characters;
}

std::string_view RichTextPrefix(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    OpenTags tags;
    while (!rest.empty()) {
        if (tags.Take(rest)) continue;
        // Tags are taken before the count is tested, so those right after the last counted
        // character are kept: two characters of "<size=40>ab</size>" give the whole string.
        if (count-- == 0) break;
        TakeCodePoint(rest);
    }
    return text.substr(0, text.size() - rest.size());
}

}  // namespace Zeb::Engine
