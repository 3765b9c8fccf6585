/*
 * Builds a surface from a tree of parts by recursion. A part's original comes from a group, a
 * named definition or a shape; it is coloured, given its material, then copied, and each copy is
 * placed and appended to the result. Groups and definitions lead back into BuildAll, so a nested
 * part is finished in its own space before the outer one moves it. The names being built are kept
 * on a stack to stop a definition from containing itself.
 */
#include "packer/models/PartBuilder.h"

#include <algorithm>
#include <random>

#include <glm/gtc/matrix_transform.hpp>

#include "packer/models/Shapes.h"

namespace Zeb::Packer {
namespace {

const Mat4 UNMOVED(1);

/// Turns about z, then x, then y.
Mat4 Turn(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    const Mat4 aboutY = glm::rotate(UNMOVED, angles.y, Vec3(0, 1, 0));
    return glm::rotate(glm::rotate(aboutY, angles.x, Vec3(1, 0, 0)), angles.z, Vec3(0, 0, 1));
}

// Scales first, then turns, then moves. `times` repeats the step: the move and the angles are
// multiplied, the scale is raised to that power, so 0.9 at step 3 is 0.729 and step 0 changes
// nothing.
Mat4 Placement(const Recipe& recipe, float times = 1) {
    Vec3 scale(1);
    if (const std::optional<Recipe> value = recipe.Find("scale")) {
        scale = value->IsNumber() ? Vec3(value->As<float>()) : value->As<Vec3>();
        // The product is 0 as soon as one axis is; negative factors pass.
        if (scale.x * scale.y * scale.z == 0) {
            value->Fail("a scale of 0 leaves nothing");
        }
    }
    return glm::translate(UNMOVED, recipe.Get("at", Vec3(0)) * times) * Turn(recipe.Get("turn", Vec3(0)) * times) *
           glm::scale(UNMOVED, times == 1 ? scale : glm::pow(scale, Vec3(times)));
}

int ReadAxis(const Recipe& value) {
    const std::string name = value.As<std::string>();
    if (name != "x" && name != "y" && name != "z") {
        value.Fail(R"(expected "x", "y" or "z")");
    }
    // The letters follow each other, so x, y and z become 0, 1 and 2, the indices of a vector.
    return name[0] - 'x';
}

void PaintWith(Surface& surface, const Recipe& color, const Recipe& part) {
    std::vector<Vec4> stops;
    for (const Recipe& stop : OneOrMore(color)) {
        stops.push_back(stop.AsColor());
    }
    // Colours run along y unless the part says otherwise.
    Paint(surface, stops, part.Has("along") ? ReadAxis(part["along"]) : 1);
}

/// Each step of each repetition moves, turns and scales the copy once more.
std::vector<Mat4> Repeat(const Recipe& repetitions) {
    std::vector<Mat4> copies{UNMOVED};
    for (const Recipe& repetition : OneOrMore(repetitions)) {
        repetition.AllowOnly({"count", "at", "turn", "scale"});
        std::vector<Mat4> repeated;
        for (int step = 0; step < ReadCount(repetition, "count", 0, 1); ++step) {
            for (const Mat4& copy : copies) {
                // The new step stands on the left, so it moves the copies as earlier repetitions
                // left them. Counts of 3 and 4 thus give 4 rows of 3, 12 copies in all.
                repeated.push_back(Placement(repetition, float(step)) * copy);
            }
        }
        copies = std::move(repeated);
    }
    return copies;
}

/// Each copy gets an equal share of the z range, which leaves neither clumps nor bare stretches.
std::vector<Mat4> Scatter(const Recipe& scatter) {
    scatter.AllowOnly({"count", "x", "y", "z", "size", "spin", "seed"});
    // The standard distributions differ between libraries; the generator does not.
    std::mt19937 random(unsigned(scatter.Get("seed", 0)));
    const auto fraction = [&random] { return float(random()) / float(std::mt19937::max()); };
    // A key holds a low and a high end. The caller draws the share even when the key is absent, so
    // adding a range leaves the other random values as they were.
    const auto within = [&scatter](std::string_view key, float fallback, float share) {
        const Vec2 range = scatter.Get(key, Vec2(fallback));
        return glm::mix(range.x, range.y, share);
    };
    const int count = ReadCount(scatter, "count", 0, 1);
    std::vector<Mat4> copies;
    for (int i = 0; i < count; ++i) {
        // Braces fix the order of the draws as x, y, z. Each copy takes five draws, so one more or
        // less would change all the copies after it.
        const Vec3 position{within("x", 0, fraction()), within("y", 0, fraction()),
                            within("z", 0, (float(i) + 0.2f + 0.6f * fraction()) / float(count))};
        const float spin = scatter.Get("spin", 180.0f) * (2 * fraction() - 1);
        const float size = within("size", 1, fraction());
        copies.push_back(glm::scale(glm::translate(UNMOVED, position) * Turn({0, spin, 0}), Vec3(size)));
    }
    return copies;
}

// "scatter" goes before "repeat" when both are given, and "mirror" then doubles whatever came out.
std::vector<Mat4> Copies(const Recipe& part) {
    std::vector<Mat4> copies = part.Has("scatter")  ? Scatter(part["scatter"])
                               : part.Has("repeat") ? Repeat(part["repeat"])
                                                    : std::vector{UNMOVED};
    if (part.Has("mirror")) {
        Vec3 flip(1);
        flip[ReadAxis(part["mirror"])] = -1;
        // The count is taken before the loop, as the list grows while it runs.
        for (size_t i = 0, count = copies.size(); i < count; ++i) {
            copies.push_back(glm::scale(UNMOVED, flip) * copies[i]);
        }
    }
    return copies;
}

}  // namespace

Surface PartBuilder::BuildAll(const Recipe& parts) {
    Surface surface;
    for (const Recipe& part : OneOrMore(parts)) {
        Append(surface, Build(part));
    }
    return surface;
}

Surface PartBuilder::Build(const Recipe& part) {
    part.AllowOnly({"box",    "tile", "sphere", "blob",   "lathe",   "sheet", "tube",    "extrude", "sliced",
                    "parts",  "use",  "sides",  "steps",  "round",   "depth", "bevel",   "radius",  "section",
                    "slices", "bend", "dimple", "rough",  "crease",  "color", "palette", "along",   "material",
                    "at",     "turn", "scale",  "repeat", "scatter", "mirror"});
    Surface original = BuildOriginal(part);
    // Painting comes before placing, so "along" refers to the part's own axes, not to the turned
    // ones.
    if (part.Has("color")) {
        PaintWith(original, part["color"], part);
    }
    const std::string material = part.Get("material", std::string());
    for (Face& face : original) {
        // A material set deeper in the tree wins; the outer one only fills the gaps.
        face.material = face.material.empty() ? material : face.material;
    }

    const std::vector<Recipe> palette = part.Has("palette") ? OneOrMore(part["palette"]) : std::vector<Recipe>();
    Surface surface;
    size_t index = 0;
    for (const Mat4& where : Copies(part)) {
        Surface copy = original;
        if (!palette.empty()) {
            // The colours go round: with 3 of them, 5 copies take 0, 1, 2, 0, 1. This paints over
            // "color".
            PaintWith(copy, palette[index++ % palette.size()], part);
        }
        // The part's own placement applies first and the copy's after it, so a mirror or
        // repetition acts on the part where it stands.
        Place(copy, where * Placement(part));
        Append(surface, copy);
    }
    return surface;
}

Surface PartBuilder::BuildOriginal(const Recipe& part) {
    if (part.Has("parts")) {
        return BuildAll(part["parts"]);
    }
    if (part.Has("use")) {
        return BuildDefined(part["use"]);
    }
    std::optional<Surface> shape = ReadShape(part);
    if (!shape || shape->empty()) {
        part.Fail(R"(a part needs "parts", "use" or a shape with some area)");
    }
    return std::move(*shape);
}

Surface PartBuilder::BuildDefined(const Recipe& name) {
    const std::string key = name.As<std::string>();
    if (!m_Definitions || !m_Definitions->Has(key)) {
        name.Fail("no part of that name is defined");
    }
    // Catches longer circles too: if a uses b and b uses a, the second a is still on the stack.
    if (std::ranges::count(m_InUse, key) > 0) {
        name.Fail("the part uses itself");
    }
    m_InUse.push_back(key);
    Surface surface = BuildAll((*m_Definitions)[key]);
    // Taken off again so that the same part may be used side by side.
    m_InUse.pop_back();
    return surface;
}

}  // namespace Zeb::Packer
