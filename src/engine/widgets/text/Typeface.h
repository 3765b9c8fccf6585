#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/system/Math.h"

namespace Zeb::Engine {

class Font;
class Material;
class Texture;

/// The lettering that all texts share: "Fonts/Main", with "Fonts/Fallback" for the characters it lacks, and the atlas
/// that holds the glyphs drawn so far. Lengths are in ems.
class Typeface {
public:
    static constexpr int TEXELS_PER_EM = 48;
    /// Room for some five hundred Chinese characters.
    static constexpr int ATLAS_SIZE = 1536;

    /// A glyph's place around the pen and in the atlas, both with the margin of its distance field.
    struct Glyph {
        Rect box;
        Rect uv;
        /// How much fatter than its outline says it is drawn, all round.
        float extraWeight = 0;
    };

    static Typeface& Shared();

    Typeface();

    float Advance(char32_t character);
    float capHeight() const { return m_CapHeight; }

    /// Puts the glyph into the atlas if it is not there yet. A blank has an empty box.
    Glyph Find(char32_t character);
    /// Goes up when the atlas was full and started afresh, which voids every glyph found before.
    int generation() const { return m_Generation; }
    Texture& atlas();
    const Material& material();

private:
    struct Entry {
        const Font* font = nullptr;
        /// Differs from the character asked for when no font has that.
        char32_t shown = 0;
        float advance = 0.0F;
        std::optional<Glyph> glyph;
    };

    Entry& EntryOf(char32_t character);
    Glyph Place(const Entry& entry);
    glm::ivec2 Reserve(glm::ivec2 size);

    std::shared_ptr<Font> m_Main;
    std::shared_ptr<Font> m_Fallback;
    float m_CapHeight = 0.0F;
    std::unordered_map<char32_t, Entry> m_Entries;

    std::shared_ptr<Texture> m_Atlas;
    std::shared_ptr<Material> m_Material;
    glm::ivec2 m_Cursor{};
    int m_ShelfHeight = 0;
    int m_Generation = 0;
};

}  // namespace Zeb::Engine
