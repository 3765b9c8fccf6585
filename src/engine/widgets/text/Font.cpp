/*
 * Reads a font through FreeType and turns its characters into distance fields. Advance and
 * capHeight go through Face::Measure, in unscaled font units, so the pixel size that Trace sets
 * does not affect them. Trace loads an outline, flattens it into straight pieces, rasterises it
 * for coverage and hands both to DistanceField::Measure. Every load overwrites the face's one
 * glyph slot, even in const methods, so a result must be used or copied before the next load.
 */
#include "engine/widgets/text/Font.h"

#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace Zeb::Engine {
namespace {

/// Outlines come in 64ths of a texel.
constexpr int SUBTEXELS = 64;

/// Turns the lines and curves of an outline into short straight pieces.
class Flattener {
public:
    static std::vector<DistanceField::Segment> Flatten(FT_Outline& outline) {
        // FreeType calls these with `self` pointing to the flattener and stops at the first result
        // that is not zero, so every step returns FT_Err_Ok.
        const FT_Outline_Funcs steps{
            .move_to = [](const FT_Vector* to, void* self) { return Of(self).Move(Point(to)); },
            .line_to = [](const FT_Vector* to, void* self) { return Of(self).Line(Point(to)); },
            .conic_to = [](const FT_Vector* control, const FT_Vector* to,
                           void* self) { return Of(self).Conic(Point(control), Point(to)); },
            .cubic_to = [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to,
                           void* self) { return Of(self).Cubic(Point(first), Point(second), Point(to)); },
        };
        Flattener flattener;
        FT_Outline_Decompose(&outline, &steps, &flattener);
        return std::move(flattener.m_Segments);
    }

private:
    static constexpr int PIECES_PER_CURVE = 6;

    static Flattener& Of(void* self) { return *static_cast<Flattener*>(self); }
    static Vec2 Point(const FT_Vector* point) { return Vec2(point->x, point->y) / static_cast<float>(SUBTEXELS); }

    // Starts a contour without adding a piece. FreeType itself closes each contour back to its
    // start.
    int Move(Vec2 to) {
        m_Pen = to;
        return FT_Err_Ok;
    }

    int Line(Vec2 to) {
        m_Segments.push_back({m_Pen, to});
        return Move(to);
    }

    // A quadratic curve is exactly a cubic whose control points lie two thirds of the way from
    // each end to its own control point.
    int Conic(Vec2 control, Vec2 to) {
        return Cubic(glm::mix(m_Pen, control, 2.0F / 3.0F), glm::mix(to, control, 2.0F / 3.0F), to);
    }

    int Cubic(Vec2 first, Vec2 second, Vec2 to) {
        // Line moves the pen with each piece, so the curve's start must be kept apart. At the last
        // piece t is 1 and s is 0, which ends the curve on `to`.
        const Vec2 from = m_Pen;
        for (int piece = 1; piece <= PIECES_PER_CURVE; ++piece) {
            const float t = static_cast<float>(piece) / PIECES_PER_CURVE;
            const float s = 1.0F - t;
            Line(s * s * s * from + 3.0F * s * t * (s * first + t * second) + t * t * t * to);
        }
        return FT_Err_Ok;
    }

    Vec2 m_Pen{};
    std::vector<DistanceField::Segment> m_Segments;
};

}  // namespace

struct Font::Face {
    // Closing the library also closes the face opened from it.
    ~Face() { FT_Done_FreeType(library); }

    /// The character's measures in the font's own units, or none at all when it cannot be read.
    FT_Glyph_Metrics Measure(char32_t character) const {
        return FT_Load_Char(face, character, FT_LOAD_NO_SCALE) == FT_Err_Ok ? face->glyph->metrics : FT_Glyph_Metrics{};
    }
    float ToEms(FT_Pos units) const { return static_cast<float>(units) / static_cast<float>(face->units_per_EM); }

    FT_Library library = nullptr;
    /// Owned by the library.
    FT_Face face = nullptr;
};

// FreeType reads from m_File for as long as the face is open. The file is declared before m_Face
// and so is destroyed after it; that order must stay. When the constructor throws, the members
// already built are still released.
Font::Font(Bytes file) : m_File(std::move(file)), m_Face(std::make_unique<Face>()) {
    const bool opened = FT_Init_FreeType(&m_Face->library) == FT_Err_Ok &&
                        FT_New_Memory_Face(m_Face->library, reinterpret_cast<const FT_Byte*>(m_File.data()),
                                           static_cast<FT_Long>(m_File.size()), 0, &m_Face->face) == FT_Err_Ok;
    if (!opened || !FT_IS_SCALABLE(m_Face->face)) throw std::runtime_error("Not a scalable font");
}

// Defined here because unique_ptr needs the complete Face to delete it.
Font::~Font() = default;

bool Font::Has(char32_t character) const {
    // Index 0 is the font's missing glyph. FT_Load_Char loads it without an error, so Advance and
    // Trace give its width and shape for a character the font lacks.
    return FT_Get_Char_Index(m_Face->face, character) != 0;
}

float Font::Advance(char32_t character) const {
    return m_Face->ToEms(m_Face->Measure(character).horiAdvance);
}

float Font::capHeight() const {
    return m_Face->ToEms(m_Face->Measure(U'H').horiBearingY);
}

DistanceField Font::Trace(char32_t character, int texelsPerEm) const {
    FT_Face face = m_Face->face;
    FT_Set_Pixel_Sizes(face, 0, texelsPerEm);
    // Without hinting the outline keeps its true proportions, and without bitmaps an embedded
    // picture cannot take the outline's place.
    if (FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != FT_Err_Ok) return {};
    FT_Outline& outline = face->glyph->outline;
    if (outline.n_points == 0) return {};

    FT_BBox box;
    // This box takes in the curves' control points, so it may be larger than the ink but never
    // cuts it.
    FT_Outline_Get_CBox(&outline, &box);
    const auto inTexels = [](FT_Pos x, FT_Pos y) { return Vec2(x, y) / static_cast<float>(SUBTEXELS); };
    // Rounds outwards and adds the spread on every side: from xMin = -70 and xMax = 650, or -1.09
    // and 10.16 texels, the origin is -2 - 10 = -12 and the width 11 + 10 + 12 = 33.
    const glm::ivec2 origin = glm::ivec2(glm::floor(inTexels(box.xMin, box.yMin))) - DistanceField::SPREAD;
    const glm::ivec2 size = glm::ivec2(glm::ceil(inTexels(box.xMax, box.yMax))) + DistanceField::SPREAD - origin;
    // Must come before the outline is translated below, as DistanceField::Measure subtracts the
    // origin from the edge itself.
    const auto edge = Flattener::Flatten(outline);

    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(size.x) * size.y);
    // A negative pitch puts the bottom row first.
    const FT_Bitmap bitmap{.rows = static_cast<unsigned>(size.y),
                           .width = static_cast<unsigned>(size.x),
                           .pitch = -size.x,
                           .buffer = coverage.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    // The bitmap starts at 0, 0, so the outline is moved by the origin, in 64ths, to line up with
    // the field's texels.
    FT_Outline_Translate(&outline, FT_Pos{-origin.x} * SUBTEXELS, FT_Pos{-origin.y} * SUBTEXELS);
    FT_Outline_Get_Bitmap(m_Face->library, &outline, &bitmap);
    return DistanceField::Measure(origin, size, edge, coverage);
}

}  // namespace Zeb::Engine
