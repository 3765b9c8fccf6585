/*
 * Builds a driver program from a shader's source and feeds it its uniforms. The constructor puts
 * shared declarations before the shader's own stages, compiles and links them, and looks up the
 * uniform locations. To draw, Use comes first, since it makes the program current and sets its
 * state, and SetValues then fills in the material's values. Failures to compile or link come out
 * of Check as BadDataError with the driver's log.
 */
#include "engine/render/gl/Program.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/assets/Bytes.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Shader.h"

namespace Zeb::Engine {
namespace {

// uWorld is filled by Program::Use, in this order.
constexpr std::string_view COMMON = R"(#version 300 es
precision highp float;
uniform mat4 uViewProjection;
uniform vec3 uWorld[11];
uniform sampler2D _MainTex;
#define uEye uWorld[0]
#define uAmbient uWorld[1]
#define uKeyColor uWorld[2]
#define uKeyDirection uWorld[3]
#define uFillColor uWorld[4]
#define uFillDirection uWorld[5]
#define uBackdropOrigin uWorld[6]
#define uBackdropSlope uWorld[7]
#define uFogRamp uWorld[8].xy
#define uScreenOrigin uWorld[9].xy
#define uScreenSize uWorld[10].xy
)";

// The locations follow Program::Attribute, which the painter uses to declare the vertex layout. In
// FogAt, uFogRamp holds the start and one over the length: with 10 and 0.05, a distance of 20
// gives 0.5. A rate of 0 gives no fog at any distance.
constexpr std::string_view VERTEX_PRELUDE = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec4 aColor2;
float FogAt(vec3 point) { return smoothstep(0.0, 1.0, (distance(point, uEye) - uFogRamp.x) * uFogRamp.y); }
)";

// gl_FragCoord counts from the target's corner, not the area's, hence the subtraction.
constexpr std::string_view FRAGMENT_PRELUDE = R"(
out vec4 oColor;
vec2 ViewportPoint() { return (gl_FragCoord.xy - uScreenOrigin) / uScreenSize; }
vec3 BackdropColor() { return uBackdropOrigin + uBackdropSlope * gl_FragCoord.y; }
)";

// Positions go straight to the view projection with no model matrix, so vertices have to arrive in
// world space.
constexpr std::string_view STANDARD_VERTEX_STAGE = R"(
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
out float vFog;
void main() {
    vUv = aUv;
    vColor = aColor;
    vWorld = aPosition;
    vFog = FogAt(aPosition);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Names and types have to match the outputs of the standard vertex stage, or the link fails.
constexpr std::string_view STANDARD_FRAGMENT_INPUTS = "in vec2 vUv; in vec4 vColor; in vec3 vWorld; in float vFog;\n";

// Keeps the fog rate finite when the end is not beyond the start; the steepest rate is 1000.
constexpr float SHORTEST_FOG = 0.001F;

/// The driver hands out no object when it has no memory left for one, and any call with that nothing fails.
constexpr const char* NO_OBJECT = "the driver has no room for it";

Vec3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

// Shaders and programs report through twin sets of functions, so the caller passes the pair that
// suits its object. A log longer than the array is cut short.
template <class GetStatus, class GetLog>
void Check(GLuint object, GLenum status, GetStatus getStatus, GetLog getLog) {
    GLint succeeded = GL_FALSE;
    getStatus(object, status, &succeeded);
    if (succeeded == GL_FALSE) {
        std::array<char, 2048> log{};
        getLog(object, log.size(), nullptr, log.data());
        throw BadDataError(log.data());
    }
}

}  // namespace

bool Program::s_HasCompiled = false;

// The source is kept by reference and read again by ApplyState and SetValues, so it has to outlive
// the program.
Program::Program(const ShaderSource& source, bool isTextured) : m_Source(source) {
    if (m_Object.id() == 0) throw BadDataError(NO_OBJECT);
    s_HasCompiled = true;
    std::string common(COMMON);
    // Without a texture, each lookup turns into plain white: texture(_MainTex, vUv) * vColor
    // becomes vec4(1.0) * vColor, with no sampling.
    if (!isTextured) common += "#define texture(sampler, uv) vec4(1.0)\n";
    for (const auto& property : source.properties) {
        common += fmt::format("uniform {} {};\n", property.isVector ? "vec4" : "float", property.name);
    }
    const bool standard = source.vertexStage.empty();
    AddStage(GL_VERTEX_SHADER,
             fmt::format("{}{}{}", common, VERTEX_PRELUDE, standard ? STANDARD_VERTEX_STAGE : source.vertexStage));
    AddStage(GL_FRAGMENT_SHADER, fmt::format("{}{}{}{}", common, FRAGMENT_PRELUDE,
                                             standard ? STANDARD_FRAGMENT_INPUTS : "", source.fragmentStage));
    glLinkProgram(m_Object.id());
    Check(m_Object.id(), GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);

    m_ViewProjection = glGetUniformLocation(m_Object.id(), "uViewProjection");
    m_World = glGetUniformLocation(m_Object.id(), "uWorld");
    for (const auto& property : source.properties) {
        // A property that the linked program does not use gets -1, which the driver ignores when
        // it is set. It still takes its place, so that indices agree with the source's properties.
        m_Properties.push_back(glGetUniformLocation(m_Object.id(), property.name.c_str()));
    }
}

void Program::ReleaseCompiler() {
    // Taking the flag down makes further calls do nothing until another program is built.
    if (std::exchange(s_HasCompiled, false)) {
        glReleaseShaderCompiler();
    }
}

void Program::AddStage(unsigned type, const std::string& code) const {
    const GLuint stage = glCreateShader(type);
    if (stage == 0) throw BadDataError(NO_OBJECT);
    const char* text = code.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    // Looked at before it is attached, so that no stage that failed ever reaches the program and its link.
    try {
        Check(stage, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    } catch (const BadDataError&) {
        glDeleteShader(stage);
        throw;
    }
    glAttachShader(m_Object.id(), stage);
    // From here on it lives exactly as long as the program.
    glDeleteShader(stage);
}

void Program::Use(const ViewUniforms& view, const Lighting& lighting) const {
    glUseProgram(m_Object.id());
    ApplyState();

    const Vec4 area = view.area;
    // Colour change per pixel of height. For an area at y = 100 and 1600 high, going from 0.2 to
    // 1.0, the slope is 0.0005 and the origin 0.2 - 0.05 = 0.15, so row 100 gives 0.2 and row 1700
    // gives 1.0.
    const Vec3 slope = (Rgb(lighting.backdropTop) - Rgb(lighting.backdropBottom)) / area.w;
    const float fogRate = view.hasFog ? 1 / std::max(lighting.fogEnd - lighting.fogStart, SHORTEST_FOG) : 0;
    // Entry by entry this is uWorld as the defines in COMMON name it; a change of order or count
    // has to be made in both.
    const std::array world{view.eye,
                           Rgb(lighting.ambient),
                           Rgb(lighting.keyColor),
                           glm::normalize(lighting.keyDirection),
                           Rgb(lighting.fillColor),
                           glm::normalize(lighting.fillDirection),
                           Rgb(lighting.backdropBottom) - slope * area.y,
                           slope,
                           Vec3(lighting.fogStart, fogRate, 0),
                           Vec3(area.x, area.y, 0),
                           Vec3(area.z, area.w, 0)};
    glUniform3fv(m_World, world.size(), &world[0].x);
    glUniformMatrix4fv(m_ViewProjection, 1, GL_FALSE, &view.viewProjection[0].x);
}

void Program::ApplyState() const {
    Switch(GL_CULL_FACE, m_Source.cullsBack);
    Switch(GL_DEPTH_TEST, m_Source.depth != DepthMode::Off);
    glDepthMask(m_Source.depth == DepthMode::Write ? GL_TRUE : GL_FALSE);
    // An equal depth passes, so of two surfaces at the same depth the later one shows.
    glDepthFunc(GL_LEQUAL);
    Switch(GL_BLEND, m_Source.blend != BlendMode::Off);
    // Alpha adds up as cover, so that a picture which was opaque stays so.
    glBlendFuncSeparate(GL_SRC_ALPHA, m_Source.blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

// Acts on the current program, so Use has to come before. Values are matched to the source's
// properties by position and may not outnumber them; a float property takes only x.
void Program::SetValues(std::span<const Vec4> values) const {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (m_Source.properties[i].isVector) {
            glUniform4fv(m_Properties[i], 1, &values[i].x);
        } else {
            glUniform1f(m_Properties[i], values[i].x);
        }
    }
}

}  // namespace Zeb::Engine
