#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/gl/GlObject.h"
#include "engine/system/Math.h"

namespace Zeb::Engine {

struct Lighting;
struct ShaderSource;

/// What every shader may know of the camera that is drawing.
struct ViewUniforms {
    Mat4 viewProjection{1.0F};
    Vec3 eye{};
    /// The pixels of the target that are drawn to: x, y, width, height.
    glm::ivec4 area{};
    /// Off for flat views such as the UI, which the world's distances have nothing to do with.
    bool hasFog = false;
};

/// A shader as the driver has compiled it.
class Program {
public:
    /// The vertex attributes, in the order of their locations.
    enum Attribute : unsigned { POSITION, UV, COLOR, NORMAL, COLOR2 };

    /// Throws BadDataError with the driver's complaint.
    Program(const ShaderSource& source, bool isTextured);

    /// Once a frame's new programs are built, lets the driver free what it holds for compiling (a software driver
    /// keeps some 6 MiB of it), which the next program built takes again, at a few milliseconds.
    static void ReleaseCompiler();

    /// Makes it current, along with its shader's blending, depth and culling.
    void Use(const ViewUniforms& view, const Lighting& lighting) const;
    void SetValues(std::span<const Vec4> values) const;

private:
    void AddStage(unsigned type, const std::string& code) const;
    void ApplyState() const;

    const ShaderSource& m_Source;
    GlObject m_Object{GlObject::Kind::Program};
    int m_ViewProjection = -1;
    int m_World = -1;
    std::vector<int> m_Properties;

    static bool s_HasCompiled;
};

}  // namespace Zeb::Engine
