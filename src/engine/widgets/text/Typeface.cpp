/*
 * Finds a font for each character and keeps the traced glyphs in one atlas texture. EntryOf
 * settles font and advance once per character, so measuring needs no atlas space; Find traces the
 * shape only when it is first wanted. Reserve fills the atlas in shelves from left to right and,
 * when there is no room left, forgets the glyphs and raises the generation, while fonts and
 * advances stay known.
 */
#include "engine/widgets/text/Typeface.h"

#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/system/Immortal.h"
#include "engine/widgets/text/Font.h"

namespace Zeb::Engine {
namespace {

/// The fallback has only a regular weight, which looks frail beside the main font.
constexpr float FALLBACK_WEIGHT = 0.01F;

std::shared_ptr<Font> LoadFont(const std::string& name) {
    // Throws instead of returning null, so users of m_Main and a loaded m_Fallback need no check.
    auto font = Assets::Load<Font>(name);
    if (!font) throw std::runtime_error("The font " + name + " is missing");
    return font;
}

}  // namespace

Typeface& Typeface::Shared() {
    return Immortal<Typeface>();
}

Typeface::Typeface() : m_Main(LoadFont("Fonts/Main")), m_CapHeight(m_Main->capHeight()) {}

float Typeface::Advance(char32_t character) {
    return EntryOf(character).advance;
}

Typeface::Glyph Typeface::Find(char32_t character) {
    Entry& entry = EntryOf(character);
    // Place may reset the glyph of every entry, this one included; the assignment comes after that
    // and so survives.
    if (!entry.glyph) entry.glyph = Place(entry);
    return *entry.glyph;
}

Texture& Typeface::atlas() {
    if (!m_Atlas) m_Atlas = Texture::Create(ATLAS_SIZE, ATLAS_SIZE, TextureFormat::Alpha8);
    return *m_Atlas;
}

const Material& Typeface::material() {
    if (!m_Material) m_Material = Material::Create(Shader::Find("UI/Text"));
    return *m_Material;
}

Typeface::Entry& Typeface::EntryOf(char32_t character) {
    if (const auto known = m_Entries.find(character); known != m_Entries.end()) return known->second;

    Entry entry{.font = m_Main.get(), .shown = character};
    if (!m_Main->Has(character)) {
        // The fallback is megabytes long, and most players never need it.
        if (!m_Fallback) m_Fallback = LoadFont("Fonts/Fallback");
        // When neither font has the character, the main font's question mark is stored under the
        // character asked for, and the fonts are not searched again.
        entry = m_Fallback->Has(character) ? Entry{m_Fallback.get(), character} : Entry{m_Main.get(), U'?'};
    }
    entry.advance = entry.font->Advance(entry.shown);
    return m_Entries[character] = entry;
}

Typeface::Glyph Typeface::Place(const Entry& entry) {
    const DistanceField field = entry.font->Trace(entry.shown, TEXELS_PER_EM);
    // A blank still gets a glyph, only an empty one, so it takes no atlas space and is not traced
    // again.
    if (field.texels.empty()) return {};
    const glm::ivec2 corner = Reserve(field.size);
    atlas().Update(corner.x, corner.y, field.size.x, field.size.y, field.texels);

    // The same texel size is divided by two scales: 24 texels are 24 / 48 = 0.5 em in the box but
    // 24 / 1536 of the atlas in the uv.
    const auto area = [&](glm::ivec2 low, float texels) {
        return Rect::FromCorners(Vec2(low) / texels, Vec2(low + field.size) / texels);
    };
    return {area(field.origin, TEXELS_PER_EM), area(corner, ATLAS_SIZE),
            entry.font == m_Main.get() ? 0 : FALLBACK_WEIGHT};
}

glm::ivec2 Typeface::Reserve(glm::ivec2 size) {
    // Drops to a new shelf below the tallest glyph of the current one. From (1500, 0) with a shelf
    // height of 50, a glyph 60 wide goes to (0, 50).
    if (m_Cursor.x + size.x > ATLAS_SIZE) m_Cursor = {0, m_Cursor.y + std::exchange(m_ShelfHeight, 0)};
    if (m_Cursor.y + size.y > ATLAS_SIZE) {
        // The texts on the screen bring back the glyphs that are still wanted.
        for (auto& [character, entry] : m_Entries) entry.glyph.reset();
        m_Cursor = {0, 0};
        m_ShelfHeight = 0;
        ++m_Generation;
    }
    m_ShelfHeight = std::max(m_ShelfHeight, size.y);
    // Returns the corner before the step, and leaves the cursor at the glyph's right edge.
    return std::exchange(m_Cursor, m_Cursor + glm::ivec2(size.x, 0));
}

}  // namespace Zeb::Engine
