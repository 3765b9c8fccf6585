#pragma once

#include "core/Prelude.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Zeb {

/// Keeps its object at an offset from a target.
class FollowTarget final : public Component {
public:
    static void Describe(Fields<FollowTarget>& fields);

    Transform* target() const { return m_Target; }
    /// Moves the object at once.
    void setTarget(Transform* target);

private:
    void LateUpdate() override;

    Handle<Transform> m_Target;
    Vec3 m_Offset{0};
    /// How much of the target's position counts, axis by axis.
    Vec3 m_Axis{1};
    bool m_LookAtTarget = false;
};

/// Turns an object about its own z axis, clockwise and without end.
class RotateForever final : public Component {
public:
    static void Describe(Fields<RotateForever>& fields);

private:
    void OnEnable() override;

    /// This component's own object, unless given.
    Handle<Transform> m_object;
    /// Seconds a turn.
    float m_Duration = 5;
    Tween m_Spin;
};

/// Moves its object forwards, along its own +z, by a fixed step every frame until it hits something.
class ObjectMove final : public Component, public ContactListener {
public:
    static void Describe(Fields<ObjectMove>& fields);

    float speed = 0;

private:
    void Update() override;
    void OnCollisionEnter(const Contact& /*contact*/) override { speed = 0; }
};

}  // namespace Zeb
