#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/system/Math.h"

namespace Zeb::Engine {

class Program;

enum class BlendMode { Off, Alpha, Additive };
enum class DepthMode { Off, Test, Write };

/// What a shader's file says. docs/assets.md describes the format.
struct ShaderSource {
    /// A value that materials set by name: a float, or a vector of four.
    struct Property {
        std::string name;
        Vec4 initial{};
        bool isVector = false;
    };

    BlendMode blend = BlendMode::Off;
    DepthMode depth = DepthMode::Off;
    bool cullsBack = false;
    /// Whether `aNormal` is a normal, and so turns with the object.
    bool isLit = false;
    std::vector<Property> properties;
    /// Empty for the standard one.
    std::string vertexStage;
    std::string fragmentStage;

    /// Throws BadDataError, naming the line.
    static ShaderSource Parse(std::string_view text);
};

/// A way of colouring triangles, compiled when it is first drawn with.
class Shader final : public Asset {
public:
    explicit Shader(std::string_view text);
    ~Shader() override;

    /// The built-in shader of that name below "Shaders/", or null. Once found it stays loaded.
    static std::shared_ptr<Shader> Find(std::string_view name);

    /// The name that `Find` knows it by.
    std::string_view shaderName() const;
    const ShaderSource& source() const { return m_Source; }
    /// Opaque shaders hide what is behind them, so the order of their draws does not matter.
    bool isOpaque() const { return m_Source.depth == DepthMode::Write && m_Source.blend == BlendMode::Off; }

    /// Whether this machine's driver can compile it. Why not is logged once.
    bool isSupported() const { return program(true) != nullptr; }
    /// Null when unsupported. Without a texture there is a cheaper program, which reads white without sampling.
    Program* program(bool isTextured) const;

private:
    ShaderSource m_Source;
    mutable std::unique_ptr<Program> m_Textured;
    mutable std::unique_ptr<Program> m_Plain;
    mutable bool m_IsBroken = false;
};

}  // namespace Zeb::Engine
