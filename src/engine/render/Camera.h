#pragma once

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/system/Math.h"

namespace Zeb::Engine {

class Material;
class RenderTexture;

/// What a camera starts its picture from: the atmosphere's gradient, its own colour, or earlier cameras' pictures.
ZEB_ENUM(CameraClear, Backdrop, Color, Nothing);

/// Draws the objects on its layers, looking along its own -z.
///
/// Viewport points run from (0, 0) at the bottom left to (1, 1), screen points are pixels, and the z of either is the
/// distance in front of the camera.
class Camera final : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// The first enabled camera whose object is tagged "MainCamera", or null.
    static Camera* Main();
    /// The enabled cameras in the order they draw: by depth, lowest first.
    static std::vector<Camera*> All();

    bool isOrthographic() const { return m_Orthographic; }
    void SetOrthographic(bool orthographic) { m_Orthographic = orthographic; }
    /// Half the height that an orthographic camera sees.
    float orthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }
    /// From top to bottom, in degrees.
    float fieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }
    float nearClip() const { return m_Near; }
    float farClip() const { return m_Far; }
    int depth() const { return m_Depth; }
    void SetDepth(int depth) { m_Depth = depth; }

    bool Shows(int layer) const;
    void SetLayers(std::vector<int> layers) { m_Layers = std::move(layers); }

    CameraClear clear() const { return m_Clear; }
    void SetClear(CameraClear clear) { m_Clear = clear; }
    const Color& background() const { return m_Background; }
    void SetBackground(const Color& color) { m_Background = color; }

    /// Null for the screen.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return m_Target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { m_Target = std::move(target); }

    /// The material through which the finished picture is drawn once more, as its `_MainTex`. May be null.
    const std::shared_ptr<Material>& postEffect() const { return m_PostEffect; }
    void SetPostEffect(std::shared_ptr<Material> material) { m_PostEffect = std::move(material); }

    /// The size of the target texture or of the screen, which the aspect always follows.
    Vec2 pixelSize() const;
    float aspect() const;

    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;

    Vec3 WorldToViewportPoint(const Vec3& point) const;
    Vec3 ViewportToWorldPoint(const Vec3& point) const;
    Vec3 ScreenToViewportPoint(const Vec3& point) const;
    Vec3 ViewportToScreenPoint(const Vec3& point) const;
    Vec3 WorldToScreenPoint(const Vec3& point) const;
    Vec3 ScreenToWorldPoint(const Vec3& point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(const Vec2& point) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half the width and height of what is seen at that distance.
    Vec2 HalfSizeAt(float distance) const;

    bool m_Orthographic = false;
    float m_OrthographicSize = 5;
    float m_FieldOfView = 45;
    float m_Near = 0.3F;
    float m_Far = 200;
    int m_Depth = 0;
    std::vector<int> m_Layers{0};
    CameraClear m_Clear = CameraClear::Backdrop;
    Color m_Background{0, 0, 0, 1};
    std::shared_ptr<RenderTexture> m_Target;
    std::shared_ptr<Material> m_PostEffect;
};

}  // namespace Zeb::Engine
