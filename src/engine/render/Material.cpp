/*
 * Keeps a material's property values twice: by name in m_SetValues, which outlives a change of
 * shader, and in m_Values, in the order of the current shader's properties. SetVector writes to
 * both, and SetShader rebuilds the second through GetVector. The float and colour accessors are
 * thin forms of the vector ones.
 */
#include "engine/render/Material.h"

namespace Zeb::Engine {
namespace {

std::span<const ShaderSource::Property> PropertiesOf(const std::shared_ptr<Shader>& shader) {
    if (!shader) {
        // Without a shader there are no properties, so the loops over them do nothing. Otherwise
        // the span points into the shader and must not outlive it.
        return {};
    }
    return shader->source().properties;
}

}  // namespace

Material::Material(std::shared_ptr<Shader> shader) {
    SetShader(std::move(shader));
}

std::shared_ptr<Material> Material::Create(std::shared_ptr<Shader> shader) {
    return std::make_shared<Material>(std::move(shader));
}

std::shared_ptr<Material> Material::Clone() const {
    auto clone = Create(m_Shader);
    clone->m_MainTexture = m_MainTexture;
    // Names the current shader lacks are copied too, so the clone behaves the same after a later
    // SetShader. Shader and texture stay shared with the original.
    clone->m_SetValues = m_SetValues;
    clone->m_Values = m_Values;
    return clone;
}

const std::shared_ptr<Material>& Material::Default() {
    static const auto material = Create(Shader::Find("Sprite"));
    return material;
}

const std::shared_ptr<Material>& Material::DefaultLit() {
    static const auto material = Create(Shader::Find("Lit"));
    return material;
}

const std::shared_ptr<Material>& Material::DefaultTransparent() {
    static const auto material = Create(Shader::Find("Transparent"));
    return material;
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    m_Shader = std::move(shader);
    m_Values.clear();
    for (const auto& property : PropertiesOf(m_Shader)) {
        // The new shader must already be in place, as GetVector falls back on its initial values.
        // If "_Glow" was set to 2, that wins over the shader's own 1.
        m_Values.push_back(GetVector(property.name));
    }
}

void Material::SetFloat(std::string_view property, float value) {
    SetVector(property, {value, 0, 0, 0});
}

void Material::SetColor(std::string_view property, const Color& value) {
    SetVector(property, value.ToVec4());
}

void Material::SetVector(std::string_view property, const Vec4& value) {
    // Stored even when the shader has no such property, for a later shader that does.
    m_SetValues.insert_or_assign(std::string(property), value);
    const auto properties = PropertiesOf(m_Shader);
    for (std::size_t i = 0; i < properties.size(); ++i) {
        if (properties[i].name == property) {
            m_Values[i] = value;
        }
    }
}

float Material::GetFloat(std::string_view property) const {
    return GetVector(property).x;
}

Color Material::GetColor(std::string_view property) const {
    const Vec4 value = GetVector(property);
    return {value.r, value.g, value.b, value.a};
}

Vec4 Material::GetVector(std::string_view property) const {
    if (const auto set = m_SetValues.find(property); set != m_SetValues.end()) {
        return set->second;
    }
    for (const auto& known : PropertiesOf(m_Shader)) {
        if (known.name == property) {
            return known.initial;
        }
    }
    return Vec4(0);
}

bool Material::HasSameShaderAndValues(const Material& other) const {
    // Compares the values the shader receives, so a set name it does not know makes no difference.
    // The main texture is not compared.
    return this == &other || (m_Shader == other.m_Shader && m_Values == other.m_Values);
}

}  // namespace Zeb::Engine
