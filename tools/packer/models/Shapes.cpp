/*
 * Turns one part of a recipe into triangles by finding the shape key it names and handing that
 * key's value, with the whole part, to the matching reader. The value gives the main size or
 * outline; the part supplies settings such as sides and steps. A reader may throw
 * std::invalid_argument, which ReadShape reports against the shape's own value. Roughening and
 * smoothing follow in ReadShape, except for sliced solids.
 */
#include "packer/models/Shapes.h"

#include <stdexcept>

#include <fmt/format.h>

#include "packer/models/SlicedSolid.h"
#include "packer/models/Solids.h"

namespace Zeb::Packer {
namespace {

constexpr float DEFAULT_CREASE = 65;
constexpr int DEFAULT_CURVE_STEPS = 4;
/// A sliced solid keeps only the profile points it needs, so its curves can be read finely.
constexpr int SLICED_CURVE_STEPS = 16;

int Sides(const Recipe& part, int fallback = 8) {
    return ReadCount(part, "sides", fallback, 3);
}

Outline ReadOutline(const Recipe& path, const Recipe& part, int steps = DEFAULT_CURVE_STEPS) {
    return ParseOutline(path.As<std::string>(), ReadCount(part, "steps", steps, 1));
}

std::vector<float> ReadNumbers(const Recipe& value) {
    std::vector<float> numbers;
    for (const Recipe& item : OneOrMore(value)) {
        numbers.push_back(item.As<float>());
    }
    return numbers;
}

std::vector<float> Section(const Recipe& part) {
    return part.Has("section") ? ReadNumbers(part["section"]) : std::vector<float>{1};
}

Surface ReadBox(const Recipe& value, const Recipe& part) {
    const Vec3 size = value.As<Vec3>();
    const float radius = part.Get("round", 0.0f);
    // Rounding takes `radius` off both ends of a side, so a side of 0.5 allows at most 0.25.
    // Beyond that RoundedBox would get a negative inner size and its corners would cross.
    if (2 * radius > std::min({size.x, size.y, size.z})) {
        throw std::invalid_argument("the box is too thin to be rounded that much");
    }
    return RoundedBox(size, radius, ReadCount(part, "steps", 1, 1));
}

Surface ReadTile(const Recipe& value, const Recipe&) {
    const Vec2 half = value.As<Vec2>() / 2.0f;
    const auto corner = [half](float x, float z) { return Corner{Vec3(x * half.x, 0, z * half.y)}; };
    Surface tile;
    // This winding makes the tile face +y, and +y only.
    AddFace(tile, corner(-1, -1), corner(-1, 1), corner(1, 1));
    AddFace(tile, corner(-1, -1), corner(1, 1), corner(1, -1));
    return tile;
}

Surface ReadSphere(const Recipe& value, const Recipe& part) {
    return Sphere(value.As<float>(), Sides(part));
}

Surface ReadBlob(const Recipe& value, const Recipe& part) {
    return Blob(value.As<float>(), Sides(part));
}

Surface ReadLathe(const Recipe& value, const Recipe& part) {
    return Lathe(ReadOutline(value, part), Sides(part), Section(part));
}

Surface ReadSheet(const Recipe& value, const Recipe& part) {
    return Sheet(ReadOutline(value, part));
}

Surface ReadExtrusion(const Recipe& value, const Recipe& part) {
    const float depth = part["depth"].As<float>();
    const float bevel = part.Get("bevel", 0.0f);
    // Both bevels come out of the depth: a depth of 1 with a bevel of 0.25 leaves a rim of 0.5.
    // Bevels that use up the depth leave a rim of zero, since a negative one would put the rings
    // out of order.
    return Extrude(ReadOutline(value, part), depth, bevel, std::max(depth - 2 * bevel, 0.0f));
}

Surface ReadTube(const Recipe& value, const Recipe& part) {
    return Tube(ReadOutline(value, part), ReadNumbers(part["radius"]), Sides(part, 6));
}

Surface ReadSliced(const Recipe& value, const Recipe& part) {
    const SlicedSolid solid{
        .profile = ReadOutline(value, part, SLICED_CURVE_STEPS),
        .slices = ReadCount(part, "slices", 12, 1),
        .sides = Sides(part, 20),
        .section = Section(part),
        .bend = part.Get("bend", Vec2(0)),
        .dimple = part.Get("dimple", Vec2(0)),
    };
    return solid.Build(part.Get("crease", DEFAULT_CREASE));
}

struct ShapeKind {
    std::string_view key;
    Surface (*read)(const Recipe& value, const Recipe& part);
};

// The order matters when a part names two shapes, because ReadShape takes the first key it finds:
// with both `box` and `tile`, the tile is ignored.
constexpr ShapeKind SHAPES[] = {
    {"box", ReadBox},     {"tile", ReadTile}, {"sphere", ReadSphere},     {"blob", ReadBlob},     {"lathe", ReadLathe},
    {"sheet", ReadSheet}, {"tube", ReadTube}, {"extrude", ReadExtrusion}, {"sliced", ReadSliced},
};

}  // namespace

std::optional<Surface> ReadShape(const Recipe& part) {
    for (const auto& [key, read] : SHAPES) {
        const std::optional<Recipe> value = part.Find(key);
        if (!value) {
            continue;
        }
        try {
            Surface surface = read(*value, part);
            // A sliced solid shades itself: its cuts must stay flat however shallow their angle to the skin.
            if (read != ReadSliced) {
                // Points move first because Smooth works out normals from the positions it finds;
                // in the other order the shading would belong to the unmoved surface.
                Roughen(surface, part.Get("rough", 0.0f));
                Smooth(surface, part.Get("crease", DEFAULT_CREASE));
            }
            return surface;
        } catch (const std::invalid_argument& fault) {
            value->Fail(fault.what());
        }
    }
    return std::nullopt;
}

int ReadCount(const Recipe& part, std::string_view key, int fallback, int least) {
    const int count = part.Get(key, fallback);
    // The fallback goes through the same test, so callers must pass one that is no smaller than
    // `least`.
    if (count < least) {
        part[key].Fail(fmt::format("expected at least {}", least));
    }
    return count;
}

std::vector<Recipe> OneOrMore(const Recipe& value) {
    // A lone value is wrapped, so callers can loop over `0.2` and `[0.2, 0.1]` alike.
    std::vector<Recipe> items = value.IsArray() ? value.Items() : std::vector{value};
    if (items.empty()) {
        value.Fail("expected at least one value");
    }
    return items;
}

}  // namespace Zeb::Packer
