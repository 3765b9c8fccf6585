#pragma once

#include "ui/toolkit/layout/WorldUIBinding.h"

namespace Zeb {

/// Base of the components that keep a widget over something in the 3D scene.
class WorldUI : public Component {
public:
    static void Describe(Fields<WorldUI>& fields);

    Transform* targetUI() const { return m_TargetUI; }
    void setTargetUI(Transform* ui);
    Vec3 worldOffset() const { return m_WorldOffset; }
    void setWorldOffset(Vec3 offset);
    Vec3 uiOffset() const { return m_UIOffset; }
    void setUIOffset(Vec3 offset);
    /// How far in front of the scene camera the point last asked about lies.
    float zPos() const { return m_ViewPos.z; }

    void SetDirty();
    /// With a margin, so that a widget slides off the screen whole.
    bool IsWorldPositionInView(Vec3 point);

protected:
    virtual void OnWorldUIBinding() {}
    virtual bool IsNeedUpdate() { return false; }

    void Rebind();

    std::optional<WorldUIBinding> m_Binding;

private:
    void LateUpdate() override;

    Handle<Transform> m_TargetUI;
    Vec3 m_WorldOffset{0};
    Vec3 m_UIOffset{0};
    Vec3 m_ViewPos{0};
    bool m_IsDirty = false;
};

/// Keeps a widget over a fixed point of the scene.
class WorldUIBindPos final : public WorldUI {
public:
    static void Describe(Fields<WorldUIBindPos>& fields);

    Vec3 followPosition() const { return m_FollowPosition; }
    void setFollowPosition(Vec3 position);

private:
    void OnWorldUIBinding() override;
    bool IsNeedUpdate() override { return IsWorldPositionInView(m_FollowPosition); }

    Vec3 m_FollowPosition{0};
};

}  // namespace Zeb
