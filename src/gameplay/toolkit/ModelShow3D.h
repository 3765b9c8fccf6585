#pragma once

#include <memory>

#include "core/singleton/TMonoSingleton.h"
#include "core/toolkit/geometry/VectorInt.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/widgets/graphics/Image.h"

namespace Zeb {

/// Half floats keep light beyond white; a driver that cannot draw into them gives eight bits a channel.
ZEB_ENUM(RenderTextureFormat, ARGB32, ARGBHalf);

/// How to make a texture for a camera to draw into.
struct RenderTextureConfig {
    static void Describe(Fields<RenderTextureConfig>& fields);

    std::shared_ptr<RenderTexture> Allocate() const;

    Vector2Int m_Size;
    /// Bits of the depth buffer; 0 for none.
    int m_Depth = 0;
    RenderTextureFormat m_Format = RenderTextureFormat::ARGBHalf;
    FilterMode m_FilterMode = FilterMode::Point;
    WrapMode m_WrapMode = WrapMode::Repeat;
    bool m_ReadWrite = false;
};

/// Shows a 3D model inside the UI: a camera of its own draws what stands below it into an image.
class ModelShow3D final : public Component {
public:
    static void Describe(Fields<ModelShow3D>& fields);

    SceneObject* cameraRoot() const { return m_Camera ? &m_Camera->object() : nullptr; }

private:
    void Awake() override;
    void OnDestroy() override;

    Handle<RawImage> m_Image;
    Handle<Camera> m_Camera;
    RenderTextureConfig m_Config;
    std::shared_ptr<RenderTexture> m_RenderTexture;
};

/// Stands the cameras of the models on show far apart, so that none sees another's model.
class ModelShow3DMgr final : public TMonoSingleton<ModelShow3DMgr> {
public:
    void AddModelShow(ModelShow3D& show);
    Vec3 RequestNextPosition();

private:
    int m_OffsetX = 100;
    int m_NextCount = 0;
};

}  // namespace Zeb
