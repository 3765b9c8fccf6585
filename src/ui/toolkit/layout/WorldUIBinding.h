#pragma once

#include <optional>

#include "core/Prelude.h"
#include "engine/render/Camera.h"

namespace Zeb {

/// Pins a widget to a point, or to an object, of the 3D scene.
class WorldUIBinding {
public:
    enum class BindMode { None, Position, Transform };

    /// A missing widget or object leaves nothing bound.
    void Set(Transform* ui, Vec3 position, Vec3 uiOffset, Vec3 worldOffset);
    void Set(Transform* ui, Transform* target, Vec3 uiOffset, Vec3 worldOffset);
    void setWorldOffset(Vec3 offset);
    void setUIOffset(Vec3 offset);
    void SetDirty() { m_OldPos.reset(); }

    /// Logs what goes wrong, such as a followed object that is gone.
    void Update();
    /// Leaves the widget alone while the point stays where it was on the screen.
    void ScenePosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vec3 point, Transform& ui,
                                  Vec3 offset = Vec3(0));

private:
    Handle<Transform> m_TargetUI;
    Handle<Transform> m_TargetObject;
    Vec3 m_TargetPosition{0};
    Vec3 m_WorldOffset{0};
    Vec3 m_UIOffset{0};
    /// Where the widget was last put; nothing when it has to be placed anew.
    std::optional<Vec3> m_OldPos;
    BindMode m_BindMode = BindMode::None;
};

}  // namespace Zeb
