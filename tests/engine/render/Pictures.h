/*
 * Sets up scenes in which world units and pixels coincide, and reads colours back from the
 * pictures taken of them. A test adds the camera first, then squares at the pixels it means to
 * check, captures the screen and asks whether a pixel shows the expected colour. Rows count from
 * the bottom, as world y does.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Images.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "support/Testing.h"

namespace Zeb::Testing {

inline constexpr Color RED{1, 0, 0, 1}, GREEN{0, 1, 0, 1}, BLUE{0, 0, 1, 1}, BLACK = Color::Black();

inline Vec4 ColorAt(const ImageData& picture, int x, int y) {
    return Vec4(Images::PixelAt(picture, x, y)) / 255.0F;
}

// The distance spans all four channels, alpha included. The margin of 0.03, under 8 steps of 255,
// absorbs rounding: a half is stored as 127 or 128. On failure the message gives the colour found.
inline testing::AssertionResult Shows(const ImageData& picture, int x, int y, Color expected) {
    const Vec4 seen = ColorAt(picture, x, y);
    return testing::AssertionResult(glm::distance(seen, expected.ToVec4()) < 0.03F)
           << fmt::format("({}, {}) is {} {} {} {}", x, y, seen.r, seen.g, seen.b, seen.a);
}

/// Looks at a black screen of 100 by 100 pixels, on which a point of the world lands at its own x and y.
inline Camera& AddFlatCamera() {
    Screen::SetSize(100, 100);
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.SetOrthographic(true);
    // Half the visible height, so 100 units fill the 100 pixels. Centred on 50, the view starts at
    // 0.
    camera.SetOrthographicSize(50);
    camera.SetClear(CameraClear::Color);
    camera.transform().SetPosition({50, 50, 100});
    return camera;
}

inline std::shared_ptr<Mesh> MakeSquare(float side) {
    MeshData data{.indices{QUAD_INDICES.begin(), QUAD_INDICES.end()}};
    // Laid out around the origin, so the object's position is the square's centre.
    for (const Vertex& corner : MakeQuad({-side / 2, -side / 2, side, side}, {0, 0, 1, 1})) {
        data.vertices.push_back({corner.position, corner.normal, corner.uv});
    }
    return std::make_shared<Mesh>(data);
}

/// With a mesh and a material object of its own.
inline MeshRenderer& AddSquare(std::string_view shader, Vec3 centre, Color color, float side = 20) {
    auto& square = SceneObject::Create("Square").AddComponent<MeshRenderer>();
    square.SetMesh(MakeSquare(side));
    square.SetMaterial(Material::Create(Shader::Find(shader)));
    square.SetColor(color);
    square.transform().SetPosition(centre);
    return square;
}

}  // namespace Zeb::Testing
