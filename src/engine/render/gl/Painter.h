#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/gl/Program.h"

namespace Zeb::Engine {

/// Where a picture goes.
struct Surface {
    /// Null for the window.
    const RenderTexture* texture = nullptr;
    /// x, y, width and height in pixels.
    glm::ivec4 area{};
};

/// Turns what cameras see into calls to the driver.
class Painter {
public:
    explicit Painter(Graphics::Statistics& statistics);

    /// Clears all of the texture or window, which leaves bars round an area of another shape.
    void Clear(const Surface& surface, const Color& color);
    void DrawCamera(const Camera& camera, const Surface& surface);
    /// The pass without a camera.
    void DrawOverlay(const Surface& surface);

private:
    void Begin(const Surface& surface);
    void DrawPostEffect(const Material& material, const Surface& surface);
    void DrawScene(const Camera* camera, const ViewUniforms& view);
    void Flush(const ViewUniforms& view);

    Graphics::Statistics& m_Statistics;
    GlObject m_VertexArray{GlObject::Kind::VertexArray};
    GlObject m_VertexBuffer{GlObject::Kind::Buffer};
    GlObject m_IndexBuffer{GlObject::Kind::Buffer};
    std::size_t m_VertexCapacity = 0;
    std::size_t m_IndexCapacity = 0;
    std::shared_ptr<Texture> m_PictureCopy;
    Material m_Backdrop{Shader::Find("Backdrop")};
    DrawList m_List;
    Batcher m_Batcher;
    bool m_DepthIsClear = false;
};

}  // namespace Zeb::Engine
