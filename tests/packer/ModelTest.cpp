/*
 * Converts model recipes held in strings and inspects the meshes and templates that come out.
 * Converted wraps the parts in a complete file for one model, runs the converter and keeps the
 * results by name, so Mesh and Template can decode them. Volume then checks a solid's shape,
 * closedness and facing with a single number. Faulty recipes make the constructor throw, and the
 * last test reads the message.
 */
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "packer/Recipe.h"
#include "packer/models/ModelConverter.h"

namespace Zeb::Packer {
namespace {

using namespace Engine;
using testing::HasSubstr;

/// The assets made from a recipe whose one model, "M", has the given parts.
class Converted {
public:
    // The text of fileMembers is pasted in front of the other members, so unless empty it must end
    // with a comma. Doubled braces are fmt's way of writing single ones.
    explicit Converted(std::string_view parts, std::string_view fileMembers = "") {
        const std::string text =
            fmt::format(R"({{{} "material": "Own", "models": {{"M": {{"parts": {}}}}}}})", fileMembers, parts);
        Output output;
        ConvertModels({"M.model.json", "M", text}, output);
        for (AssetEntry& entry : output.Take()) {
            m_Assets[entry.name] = std::move(entry.bytes);
        }
    }

    MeshData Mesh(const std::string& piece = "Part0") const { return MeshData::Decode(m_Assets.at("M/" + piece)); }
    // The template comes out as JSON text and is parsed again as a Recipe, so tests can walk it by
    // member name.
    Recipe Template(const std::string& name = "M") const {
        return Recipe(Source{name, name, std::string(AsText(m_Assets.at(name)))});
    }

private:
    std::map<std::string, Bytes> m_Assets;
};

/// What a closed mesh holds, measured from a point well outside it: a hole or a face turned inwards spoils the sum.
float Volume(const MeshData& mesh) {
    double volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t n) {
            // Moves the mesh away from the origin. Each triangle forms a signed tetrahedron with
            // the origin, and these add up to the volume wherever a closed mesh lies. With a hole
            // the sum depends on the place; left at the origin, a missing face in a plane through
            // it would add 0 and go unnoticed.
            return glm::dvec3(mesh.vertices[mesh.indices[i + n]].position) + glm::dvec3(7, 11, 13);
        };
        const glm::dvec3 outwards = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        // The stored normal must lie on the same side as the winding, which the volume alone would
        // not show.
        EXPECT_GT(glm::dot(outwards, glm::dvec3(mesh.vertices[mesh.indices[i]].normal)), 0);
        volume += glm::dot(corner(0), outwards) / 6;
    }
    return float(volume);
}

TEST(ModelTest, SolidsAreClosedAndFaceOutwards) {
    // Worked by hand: the 4-sided lathe is a pyramid on a square of area 2, so 2 * 3 / 3 = 2. The
    // tube is 5 long with the same square, so 10. The U has area 9 - 2 = 7, times depth 2 is 14.
    // The bevel narrows 3 by 3 to 1 by 1 on both sides, 2 * 13 / 3 = 8.67. Mirroring makes 2
    // boxes, and the copy at double size adds 16, so 18. The two extruded outlines run in opposite
    // directions, and both must face outwards.
    const std::pair<std::string_view, float> cases[] = {
        {R"({"box": [1, 2, 3]})", 6},
        {R"({"box": [2, 2, 2], "round": 1, "steps": 16})", 4.18f},
        {R"({"sphere": 1, "sides": 64})", 4.18f},
        {R"({"lathe": "M0,0 L1,0 0,3", "sides": 4})", 2},
        {R"({"tube": "M0,0 L3,4", "radius": 1, "sides": 4})", 10},
        {R"({"extrude": "M0,0 L0,3 1,3 1,1 2,1 2,3 3,3 3,0 Z", "depth": 2})", 14},
        {R"({"extrude": "M0,0 L3,0 3,3 0,3", "depth": 2, "bevel": 1})", 8.67f},
        {R"({"box": [1, 1, 1], "at": [2, 0, 0], "mirror": "x", "repeat": {"count": 2, "scale": 2}})", 18},
        {R"({"box": [1, 1, 1], "scatter": {"count": 5, "z": [0, 9], "size": [2, 2]}})", 40},
    };
    for (const auto& [part, volume] : cases) {
        EXPECT_NEAR(Volume(Converted(part).Mesh()), volume, 0.02f) << part;
    }
}

TEST(ModelTest, ASlicedSolidBecomesClosedSlicesFromHeadToTail) {
    const Converted model(R"([
        {"sliced": "M2,0 L2,1 -2,1 -2,0", "slices": 4, "sides": 4, "at": [0, 1, 0]},
        {"box": [1, 1, 3], "at": [0, 5, -0.6]},
        {"blob": 9, "material": "Shadow"}])",
                          R"("slice": "Body", "gap": 1, "companions": {"Juice": {"tag": "Effect"}},)");

    const Recipe root = model.Template();
    const std::vector<Recipe> slices = root["children"].Items();
    ASSERT_EQ(slices.size(), 4u);
    for (size_t i = 0; i < slices.size(); ++i) {
        // The body runs from z = 2 to -2, so four slices are 1 thick with middles at 1.5, 0.5,
        // -0.5 and -1.5, head first.
        EXPECT_LT(glm::distance(slices[i]["position"].As<glm::vec3>(), {0, 1, 1.5f - float(i)}), 1e-4f);
        EXPECT_NEAR(slices[i]["with"]["thickness"].As<float>(), 1, 1e-4f);
        // A slice is a square of area 2, 1 thick. The box reaches from z = 0.9 to -2.1, across
        // several slices, but goes whole to slice 2, which spans 0 to -1 and holds its middle at
        // -0.6.
        EXPECT_NEAR(Volume(model.Mesh(fmt::format("Slice{}", i))), i == 2 ? 2 + 3 : 2, 0.01f)
            << "the box joins slice 2";
    }
    EXPECT_EQ(root["components"]["MeshRenderer"]["material"].As<std::string>(), "Shadow");
    // The farthest reach from the middle is the box's end at 2.1; doubled, plus the gap of 1, that
    // makes 5.2.
    EXPECT_NEAR(model.Template("MJuice")["parameters"]["length"].As<float>(), 2 * 2.1f + 1, 1e-4f);
}

TEST(ModelTest, APaletteColoursOnlyWhatIsStillUnpainted) {
    const Converted model(
        R"({"use": "Pair", "palette": ["#FF0000", "#00FF00"], "repeat": {"count": 2, "at": [9, 0, 0]}})",
        R"("define": {"Pair": [{"tile": [1, 1]}, {"tile": [1, 1], "at": [0, 1, 0], "color": "#0000FF"}]},)");
    const MeshData mesh = model.Mesh();
    // Two tiles in a pair, two copies, four corners each.
    ASSERT_EQ(mesh.vertices.size(), 16u);
    for (const MeshVertex& vertex : mesh.vertices) {
        // The upper tile has its own blue and keeps it in both copies. The lower one takes the
        // palette's colour for its copy: red for the first, green for the one at x = 9.
        const int channel = vertex.position.y > 0 ? 2 : vertex.position.x > 5 ? 1 : 0;
        glm::u8vec4 expected(0, 0, 0, 255);
        expected[channel] = 255;
        EXPECT_EQ(vertex.color, expected);
    }
}

TEST(ModelTest, AFaultNamesItsPlace) {
    // Messages are matched in part, so some entries give just the telling words. In the third, x
    // goes 1, 0, 0.5 and so turns back. Loop is defined in every case but complained about just
    // where it is used.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"([{"sphere": 1}, {"lathe": "M0,0 L1"}])", "parts[1].lathe: path command 'L' lacks a coordinate"},
        {R"({"sheet": "M0,0 A1,1"})", "parts.sheet: unknown path command 'A'"},
        {R"({"sliced": "M1,0 L0,1 0.5,1 -1,0"})", "without turning back"},
        {R"({"sphere": 1, "sides": 2})", "parts.sides: expected at least 3"},
        {R"({"sphere": 1, "colour": "#FFFFFF"})", "colour"},
        {R"({"use": "Nothing"})", "parts.use: no part of that name"},
        {R"({"use": "Loop"})", "define.Loop.use: the part uses itself"},
        {R"({"at": [0, 0, 0]})", "a part needs"},
    };
    for (const auto& [parts, message] : cases) {
        // A plain variable for the lambda to capture, since not every compiler accepts a
        // structured binding there.
        const std::string_view faulty = parts;
        EXPECT_THAT([faulty] { Converted(faulty, R"("define": {"Loop": {"use": "Loop"}},)"); },
                    testing::ThrowsMessage<SourceError>(HasSubstr(std::string(message))));
    }
}

}  // namespace
}  // namespace Zeb::Packer
