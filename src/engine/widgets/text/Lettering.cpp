#include "engine/widgets/text/Lettering.h"

#include "engine/widgets/text/DistanceField.h"
#include "engine/widgets/text/TextLayout.h"
#include "engine/widgets/text/Typeface.h"

namespace Zeb::Engine::Lettering {
namespace {

constexpr auto SPREAD = static_cast<float>(DistanceField::SPREAD);
/// Texels kept around the ink for its soft edge.
constexpr float SOFT_EDGE = 2;

/// A layout and the scale at which it is shown.
struct Fit {
    TextLayout layout;
    float scale = 1;
};

struct Letter {
    Typeface::Glyph glyph;
    Vec2 pen{};
    float size = 0;
    PackedColor color{};
};

Fit FitInto(std::span<const StyledCharacter> characters, const TextStyle& style, Vec2 room) {
    const float smallest = style.shrink ? std::min(std::max(style.minSize, 1.0F) / style.size, 1.0F) : 1.0F;
    if (!style.wrap) {
        TextLayout layout(characters, INFINITY, style.lineSpacing);
        const Vec2 fits = room / glm::max(layout.size(), 1.0F);
        return {std::move(layout), std::clamp(std::min(fits.x, fits.y), smallest, 1.0F)};
    }
    // Where the lines break changes with the size, so sizes are tried in turn.
    constexpr float STEP = 0.95F;
    for (float scale = 1;; scale = std::max(scale * STEP, smallest)) {
        TextLayout layout(characters, room.x / scale, style.lineSpacing);
        const bool fits = layout.size().y * scale <= room.y && !layout.splitsAWord();
        if (fits || scale <= smallest) return {std::move(layout), scale};
    }
}

std::vector<Letter> Arrange(std::span<const StyledCharacter> characters, const Fit& fit, TextAlign align,
                            const Rect& box, PackedColor color) {
    Typeface& typeface = Typeface::Shared();
    const int column = static_cast<int>(align) % 3;
    const int row = static_cast<int>(align) / 3;
    const float top = box.max().y - (box.height - fit.layout.size().y * fit.scale) * static_cast<float>(row) / 2;

    std::vector<Letter> letters;
    for (const TextLayout::Line& line : fit.layout.lines()) {
        // Centring the capitals, not the font's whole height, is what looks centred on a button.
        Vec2 pen(box.x + (box.width - line.width * fit.scale) * static_cast<float>(column) / 2,
                 top - (line.middle + line.size * typeface.capHeight() / 2) * fit.scale);
        for (const StyledCharacter& character : characters.subspan(line.begin, line.end - line.begin)) {
            const float size = character.size * fit.scale;
            const Typeface::Glyph glyph = typeface.Find(character.code);
            if (size > 0 && !glyph.box.isEmpty())
                letters.push_back({glyph, pen, size, character.color.value_or(color)});
            pen.x += typeface.Advance(character.code) * size;
        }
    }
    return letters;
}

/// Adds a letter whose ink is `grown` layout units fatter all round.
void AddLetter(const Letter& letter, float grown, float drop, PackedColor color, WidgetMesh& mesh) {
    const float weight = grown / letter.size + letter.glyph.extraWeight;
    const float reach = std::min(weight * Typeface::TEXELS_PER_EM, SPREAD - SOFT_EDGE - 0.5F);
    // A software renderer pays for every pixel, so the margin that holds no ink is left out.
    const auto trimmed = [unused = SPREAD - SOFT_EDGE - reach](const Rect& area, float texels) {
        return Rect::FromCorners(area.min() + unused / texels, area.max() - unused / texels);
    };
    const Rect ems = trimmed(letter.glyph.box, Typeface::TEXELS_PER_EM);
    const Vec2 pen = letter.pen - Vec2(0, drop);
    const Vec3 edge(0.5F - reach / (2 * SPREAD), Typeface::ATLAS_SIZE / (2 * SPREAD), 0);
    mesh.AddQuad(Rect::FromCorners(pen + ems.min() * letter.size, pen + ems.max() * letter.size),
                 trimmed(letter.glyph.uv, Typeface::ATLAS_SIZE), {.color = color, .normal = edge});
}

}  // namespace

Vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth) {
    return TextLayout(ParseRichText(text, style.size, style.richText), maxWidth, style.lineSpacing).size();
}

void Build(std::string_view text, const TextStyle& style, const Color& color, const Rect& box, WidgetMesh& mesh) {
    const auto characters = ParseRichText(text, style.size, style.richText);
    const Fit fit = FitInto(characters, style, box.size());
    const auto letters = Arrange(characters, fit, style.align, box, Pack(color));

    // All outlines go first, so that none covers the letter next to it.
    const auto addBacking = [&](float drop) {
        for (const Letter& letter : letters) {
            AddLetter(letter, style.outline * fit.scale, drop * fit.scale, Pack(style.outlineColor), mesh);
        }
    };
    if (style.shadow != 0) addBacking(style.shadow);
    if (style.outline > 0) addBacking(0);
    for (const Letter& letter : letters) AddLetter(letter, 0, 0, letter.color, mesh);
}

}  // namespace Zeb::Engine::Lettering
