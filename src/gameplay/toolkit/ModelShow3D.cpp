/*
 * Gives a camera a texture to draw into and shows that texture in a UI image. Awake allocates the
 * texture from the config, connects both ends and hands the camera to the manager, which takes it
 * as a child and gives it a place of its own. OnDestroy undoes this.
 */
#include "gameplay/toolkit/ModelShow3D.h"

#include "core/LayerDefine.h"
#include "ui/panels/UITools.h"

namespace Zeb {

/// Written as [width, height].
template <>
struct Engine::Codec<Vector2Int> {
    static void Read(const Json& json, Vector2Int& value, const ReadContext& context) {
        const auto size = FromJson<Vec2>(json, context);
        // The casts drop any fraction, so 256.9 is read as 256.
        value.Set(static_cast<int>(size.x), static_cast<int>(size.y));
    }
    static Json Write(const Vector2Int& value) { return ToJson(Vec2(value.x, value.y)); }
};

void RenderTextureConfig::Describe(Fields<RenderTextureConfig>& fields) {
    fields.Add("m_Size", &RenderTextureConfig::m_Size);
    fields.Add("m_Depth", &RenderTextureConfig::m_Depth);
    fields.Add("m_Format", &RenderTextureConfig::m_Format);
    fields.Add("m_FilterMode", &RenderTextureConfig::m_FilterMode);
    fields.Add("m_WrapMode", &RenderTextureConfig::m_WrapMode);
    fields.Add("m_ReadWrite", &RenderTextureConfig::m_ReadWrite);
}

std::shared_ptr<RenderTexture> RenderTextureConfig::Allocate() const {
    const TextureFormat format =
        m_Format == RenderTextureFormat::ARGBHalf ? TextureFormat::RgbaHalf : TextureFormat::Rgba8;
    // Each side is at least 1, so an unset size still makes a texture of one pixel. The depth
    // setting counts only as present or absent: 16 and 24 give the same result.
    auto texture = std::make_shared<RenderTexture>(std::max(m_Size.x, 1), std::max(m_Size.y, 1), m_Depth > 0, format);
    texture->SetFilterMode(m_FilterMode);
    texture->SetWrapMode(m_WrapMode);
    return texture;
}

void ModelShow3D::Describe(Fields<ModelShow3D>& fields) {
    fields.Add("m_Image", &ModelShow3D::m_Image);
    fields.Add("m_Camera", &ModelShow3D::m_Camera);
    fields.Add("m_Config", &ModelShow3D::m_Config);
}

void ModelShow3D::Awake() {
    if (!m_Camera || !m_Image) return;
    m_RenderTexture = m_Config.Allocate();
    m_Camera->SetTargetTexture(m_RenderTexture);
    m_Image->SetTexture(m_RenderTexture);
    ModelShow3DMgr::S()->AddModelShow(*this);
}

void ModelShow3D::OnDestroy() {
    if (m_Image) m_Image->SetTexture(nullptr);
    m_RenderTexture.reset();
    // The manager has become the camera's parent, so the camera would not go down with this
    // object.
    Destroy(cameraRoot());
}

void ModelShow3DMgr::AddModelShow(ModelShow3D& show) {
    SceneObject& camera = *show.cameraRoot();
    camera.SetParent(&object());
    camera.transform().SetPosition(RequestNextPosition());
    camera.transform().SetLocalScale(Vec3(1));
    UITools::SetGameObjectLayer(object(), LayerDefine::LAYER_AVATAR_SHOW);
}

Vec3 ModelShow3DMgr::RequestNextPosition() {
    // The new camera is already a child here, so a count of 1 means that it stands alone and
    // numbering can restart. With the offset of 100, the first camera goes to x = 100 and the next
    // to x = 200.
    if (object().childCount() == 1) m_NextCount = 0;
    return {m_OffsetX * ++m_NextCount, 0, 0};
}

}  // namespace Zeb
