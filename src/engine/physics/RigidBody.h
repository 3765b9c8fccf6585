#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"

namespace Zeb::Engine {

class Proxy;

/// Force and Acceleration act for one physics step, the other two at once. Acceleration and VelocityChange ignore mass.
ZEB_ENUM(ForceMode, Force, Acceleration, Impulse, VelocityChange);

/// Lets physics move its object, in the shape of the object's collider. Whatever else moves the object or its parents
/// carries the body along without adding to its velocity, as a conveyor belt would.
///
/// A kinematic body only follows its transform. A dynamic one that has settled comes to rest until it is pushed, loses
/// its support or could be hit. Neither costs anything per step.
class RigidBody final : public Component {
public:
    static void Describe(Fields<RigidBody>& fields);

    RigidBody();
    ~RigidBody() override;

    bool isKinematic() const { return m_IsKinematic; }
    /// Turning kinematic stops the body.
    void SetKinematic(bool isKinematic);
    bool isResting() const { return m_IsResting; }
    void WakeUp();

    float mass() const { return m_Mass; }
    void SetMass(float mass);
    /// The share of the velocity lost per second, roughly.
    float drag() const { return m_Drag; }
    void SetDrag(float drag) { m_Drag = drag; }
    float angularDrag() const { return m_AngularDrag; }
    void SetAngularDrag(float drag) { m_AngularDrag = drag; }
    void SetGravityScale(float scale);

    Vec3 velocity() const { return m_Velocity; }
    void SetVelocity(Vec3 velocity);
    /// Radians per second, about the world's axes.
    Vec3 angularVelocity() const { return m_AngularVelocity; }

    /// Both are in world space, show from the next step on, and do nothing to a kinematic body.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPoint(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);

private:
    friend class Collider;
    friend class PhysicsWorld;

    /// Relative to the parent, which is how a moving parent carries the body.
    struct LocalPose {
        Vec3 position{0};
        Quat rotation = NO_ROTATION;
    };

    void OnEnable() override;
    void OnDisable() override;

    void SetMoving(bool isMoving);
    void Stop();
    void NoteShapeChanged();
    void FollowOutsideMoves();
    Vec3 ImpulseOf(Vec3 force, ForceMode mode) const;

    void BeforeStep(float seconds);
    void AfterStep(float seconds);
    bool isSettled() const;
    void Rest();
    void ShowBetweenSteps(float share);

    bool m_IsKinematic = false;
    float m_Mass = 1;
    float m_Drag = 0;
    float m_AngularDrag = 0.05F;
    float m_GravityScale = 1;
    float m_Friction = 0.6F;
    float m_Bounciness = 0;
    float m_MaxAngularSpeed = 7;
    /// How strongly the body answers a push, and the twist that comes with it, along each of the world's axes.
    Vec3 m_ForceScale{1};
    Vec3 m_TorqueScale{1};

    bool m_IsMoving = false;
    bool m_IsResting = false;
    float m_SettledSeconds = 0;
    Vec3 m_Velocity{0};
    Vec3 m_AngularVelocity{0};
    Vec3 m_PendingImpulse{0};
    Vec3 m_PendingTwist{0};
    LocalPose m_Previous;
    LocalPose m_Current;
    LocalPose m_Shown;
    std::unique_ptr<Proxy> m_Proxy;
};

}  // namespace Zeb::Engine
