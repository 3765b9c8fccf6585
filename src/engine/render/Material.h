#pragma once

#include <map>
#include <span>

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace Zeb::Engine {

/// A shader with a texture and values for its properties. Materials that agree in all three draw together.
class Material final : public Asset {
public:
    /// Without a shader a material draws nothing.
    explicit Material(std::shared_ptr<Shader> shader);

    static std::shared_ptr<Material> Create(std::shared_ptr<Shader> shader);
    /// A material that starts out like this one and then goes its own way.
    std::shared_ptr<Material> Clone() const;

    /// The materials of the "Sprite", "Lit" and "Transparent" shaders that everything without its own shares.
    static const std::shared_ptr<Material>& Default();
    static const std::shared_ptr<Material>& DefaultLit();
    static const std::shared_ptr<Material>& DefaultTransparent();

    const std::shared_ptr<Shader>& shader() const { return m_Shader; }
    /// Values that were set are kept, and apply wherever the new shader has a property of the same name.
    void SetShader(std::shared_ptr<Shader> shader);

    /// What the shader reads as `_MainTex`.
    const std::shared_ptr<Texture>& mainTexture() const { return m_MainTexture; }
    void SetMainTexture(std::shared_ptr<Texture> texture) { m_MainTexture = std::move(texture); }

    void SetFloat(std::string_view property, float value);
    void SetColor(std::string_view property, const Color& value);
    void SetVector(std::string_view property, const Vec4& value);

    /// What was set, else the shader's initial value, else zero.
    float GetFloat(std::string_view property) const;
    Color GetColor(std::string_view property) const;
    Vec4 GetVector(std::string_view property) const;

    /// One value for each property of the shader, in its order.
    std::span<const Vec4> values() const { return m_Values; }
    bool HasSameShaderAndValues(const Material& other) const;

private:
    std::shared_ptr<Shader> m_Shader;
    std::shared_ptr<Texture> m_MainTexture;
    std::map<std::string, Vec4, std::less<>> m_SetValues;
    std::vector<Vec4> m_Values;
};

}  // namespace Zeb::Engine
