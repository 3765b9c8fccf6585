/*
 * Reads shader files, finds built-in shaders by name and compiles programs on demand. Parse takes
 * settings line by line until the first stage marker, then collects source text for the stages. A
 * Shader keeps the parsed result and builds up to two programs from it, one for drawing with a
 * texture and one without, each when first asked for.
 */
#include "engine/render/Shader.h"

#include <map>
#include <sstream>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/render/gl/Program.h"
#include "engine/system/EngineLog.h"

namespace Zeb::Engine {
namespace {

constexpr std::string_view FOLDER = "Shaders/";

bool ParseProperty(std::string_view line, ShaderSource& source) {
    std::istringstream words{std::string(line)};
    // Numbers in the file use a decimal point, whatever the global locale says.
    words.imbue(std::locale::classic());
    std::string keyword;
    ShaderSource::Property property;
    words >> keyword >> property.name;
    int count = 0;
    for (float value = 0; count < 4 && words >> value; ++count) {
        property.initial[count] = value;
    }
    property.isVector = count == 4;
    source.properties.push_back(property);
    // Reaching the end proves that nothing follows the last number. "property p 1" and "property p
    // 1 0 0 1" pass; two values, a fifth value or a trailing word fail. The property has been
    // added by then, but Parse throws and discards the source.
    return keyword == "property" && (count == 1 || count == 4) && words.eof();
}

bool ParseSetting(std::string_view line, ShaderSource& source) {
    if (line == "blend alpha") {
        source.blend = BlendMode::Alpha;
    } else if (line == "blend additive") {
        source.blend = BlendMode::Additive;
    } else if (line == "depth test") {
        source.depth = DepthMode::Test;
    } else if (line == "depth write") {
        source.depth = DepthMode::Write;
    } else if (line == "cull back") {
        source.cullsBack = true;
    } else if (line == "lit") {
        source.isLit = true;
    } else if (!line.empty() && !line.starts_with("//")) {
        return ParseProperty(line, source);
    }
    return true;
}

}  // namespace

ShaderSource ShaderSource::Parse(std::string_view text) {
    ShaderSource source;
    std::istringstream lines{std::string(text)};
    std::string* stage = nullptr;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // Trailing blanks would keep ParseProperty from seeing the end of the line after a fourth
        // value. On a blank line the search gives npos, and npos + 1 wraps to 0, which erases it
        // all.
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (line == "[vertex]" || line == "[fragment]") {
            // From the first marker on, lines are no longer read as settings, so settings must
            // come before it. Repeating a marker starts that stage afresh.
            stage = line == "[vertex]" ? &source.vertexStage : &source.fragmentStage;
            // So that the driver's complaints give the lines of the file.
            *stage = fmt::format("#line {}\n", number + 1);
        } else if (stage) {
            *stage += line + '\n';
        } else if (!ParseSetting(line, source)) {
            throw BadDataError(fmt::format("line {}: \"{}\" is not a setting of a shader", number, line));
        }
    }
    // The marker alone puts a #line directive in the stage, so this catches a missing marker, not
    // an empty body.
    if (source.fragmentStage.empty()) {
        throw BadDataError("a shader needs a [fragment] stage");
    }
    return source;
}

Shader::Shader(std::string_view text) : m_Source(ShaderSource::Parse(text)) {}

Shader::~Shader() = default;

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> found;
    if (const auto known = found.find(name); known != found.end()) {
        return known->second;
    }
    auto shader = Assets::Load<Shader>(fmt::format("{}{}", FOLDER, name));
    // A failed search is not remembered, so the next call tries to load again.
    if (shader) {
        found.emplace(name, shader);
    }
    return shader;
}

std::string_view Shader::shaderName() const {
    const std::string_view path = name();
    return path.starts_with(FOLDER) ? path.substr(FOLDER.size()) : path;
}

Program* Shader::program(bool isTextured) const {
    // A reference, so that the program made below lands in the member itself.
    std::unique_ptr<Program>& program = isTextured ? m_Textured : m_Plain;
    if (!program && !m_IsBroken) {
        try {
            program = std::make_unique<Program>(m_Source, isTextured);
        } catch (const BadDataError& error) {
            // One failure stops further attempts for both variants, though a variant that was
            // compiled earlier is still returned.
            m_IsBroken = true;
            EngineLog::Error(fmt::format("Shader \"{}\" does not compile: {}", name(), error.what()));
        }
    }
    return program.get();
}

}  // namespace Zeb::Engine
