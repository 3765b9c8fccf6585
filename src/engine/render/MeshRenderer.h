#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Zeb::Engine {

/// Draws a mesh, with the "Lit" shader unless it has a material.
class MeshRenderer final : public Renderer {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    const std::shared_ptr<Mesh>& mesh() const { return m_Mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { m_Mesh = std::move(mesh); }
    /// Takes the place of the material's main texture, so that one material serves many models.
    void SetTexture(std::shared_ptr<Texture> texture) { m_Texture = std::move(texture); }

    Bounds bounds() const override;

private:
    void Draw(DrawList& list, DrawItem item) override;
    const std::shared_ptr<Material>& defaultMaterial() const override { return Material::DefaultLit(); }

    AssetRef<Mesh> m_Mesh;
    AssetRef<Texture> m_Texture;
};

}  // namespace Zeb::Engine
