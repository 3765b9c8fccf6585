/*
 * Moves an object's transform through the physics steps and back. BeforeStep places the Proxy at
 * the current pose and hands it the velocities, AfterStep reads the results, and ShowBetweenSteps
 * blends the last two poses into the transform. m_Shown remembers what was last written there, so
 * a difference found later is a move from outside. WakeUp, Stop and Rest list the body in
 * PhysicsWorld or take it out through SetMoving.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Clock.h"

namespace Zeb::Engine {
namespace {

// Bullet takes mass 0 for a body that never moves, so a moving one gets at least this.
constexpr float LEAST_MASS = 1e-4F;

// A body rests once it has touched something and stayed below both speeds for this long.
constexpr float SETTLED_SPEED = 0.15F;
constexpr float SETTLED_ANGULAR_SPEED = 0.25F;
constexpr float SECONDS_TO_REST = 0.2F;

// With a limit of 7, (0, 14, 0) is scaled by 7 / 14 to (0, 7, 0). A zero vector comes back without
// a division.
Vec3 Limit(Vec3 vector, float longest) {
    const float length = glm::length(vector);
    return length > longest ? vector * (longest / length) : vector;
}

}  // namespace

void RigidBody::Describe(Fields<RigidBody>& fields) {
    fields.Add("isKinematic", &RigidBody::m_IsKinematic);
    fields.Add("mass", &RigidBody::m_Mass);
    fields.Add("drag", &RigidBody::m_Drag);
    fields.Add("angularDrag", &RigidBody::m_AngularDrag);
    fields.Add("gravityScale", &RigidBody::m_GravityScale);
    fields.Add("friction", &RigidBody::m_Friction);
    fields.Add("bounciness", &RigidBody::m_Bounciness);
    fields.Add("maxAngularSpeed", &RigidBody::m_MaxAngularSpeed);
    fields.Add("forceScale", &RigidBody::m_ForceScale);
    fields.Add("torqueScale", &RigidBody::m_TorqueScale);
}

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::OnEnable() {
    WakeUp();
}

void RigidBody::OnDisable() {
    Stop();
}

void RigidBody::SetKinematic(bool isKinematic) {
    m_IsKinematic = isKinematic;
    if (isKinematic) {
        Stop();
    } else {
        WakeUp();
    }
}

void RigidBody::WakeUp() {
    m_IsResting = false;
    m_SettledSeconds = 0;
    SetMoving(isActiveAndEnabled() && !m_IsKinematic);
}

// Pending pushes are cleared too, or they would take effect when the body next wakes.
void RigidBody::Stop() {
    m_IsResting = false;
    m_Velocity = m_AngularVelocity = m_PendingImpulse = m_PendingTwist = Vec3(0);
    SetMoving(false);
}

void RigidBody::SetMoving(bool isMoving) {
    // Repeated calls with the same value end here, so each Add to the world is matched by one
    // Remove.
    if (std::exchange(m_IsMoving, isMoving) == isMoving) {
        return;
    }
    if (isMoving) {
        // All three poses start at the transform; an old one would make the first blend jump.
        m_Previous = m_Current = m_Shown = {transform().localPosition(), transform().localRotation()};
        PhysicsWorld::Get().Add(*this);
    } else {
        m_Proxy.reset();
        PhysicsWorld::Get().Remove(*this);
    }
}

void RigidBody::NoteShapeChanged() {
    m_Proxy.reset();
    WakeUp();
}

// The Proxy's mass and inertia are set when it is built, so BeforeStep has to build a new one. The
// velocity lives in this class and survives that.
void RigidBody::SetMass(float mass) {
    m_Mass = mass;
    m_Proxy.reset();
}

void RigidBody::SetGravityScale(float scale) {
    m_GravityScale = scale;
    WakeUp();
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (!m_IsKinematic) {
        m_Velocity = velocity;
        WakeUp();
    }
}

// BeforeStep multiplies by the inverse mass, so the modes that ignore mass multiply by it here: a
// VelocityChange of 3 on mass 2 becomes an impulse of 6 and again a speed of 3.
Vec3 RigidBody::ImpulseOf(Vec3 force, ForceMode mode) const {
    const bool lastsAStep = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    const bool ignoresMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    return force * (lastsAStep ? Clock::FIXED_DELTA_TIME : 1) * (ignoresMass ? m_Mass : 1);
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    // Waking comes first because it decides m_IsMoving. A kinematic or disabled body stays
    // unmoving and the push is dropped.
    WakeUp();
    if (m_IsMoving) {
        m_PendingImpulse += ImpulseOf(force, mode) * m_ForceScale;
    }
}

void RigidBody::AddForceAtPoint(Vec3 force, Vec3 point, ForceMode mode) {
    AddForce(force, mode);
    if (m_IsMoving) {
        const Collider* collider = GetComponent<Collider>();
        const Vec3 centerOfMass = transform().TransformPoint(collider ? collider->center() : Vec3(0));
        // The impulse is worked out afresh, without m_ForceScale, so push and twist are scaled
        // independently.
        m_PendingTwist += glm::cross(point - centerOfMass, ImpulseOf(force, mode)) * m_TorqueScale;
    }
}

// If previous, current and shown are at 0, 2 and 1 and something moves the object to 4, the shift
// is 3 and the first two become 3 and 5. A changed rotation replaces both instead of being added.
void RigidBody::FollowOutsideMoves() {
    const LocalPose actual{transform().localPosition(), transform().localRotation()};
    // Taking the move as a shift keeps what the body has done beyond the pose that was shown.
    m_Previous.position += actual.position - m_Shown.position;
    m_Current.position += actual.position - m_Shown.position;
    if (actual.rotation != m_Shown.rotation) {
        m_Previous.rotation = m_Current.rotation = actual.rotation;
    }
    m_Shown = actual;
}

void RigidBody::BeforeStep(float seconds) {
    FollowOutsideMoves();
    if (!m_Proxy) {
        m_Proxy = std::make_unique<Proxy>(transform(), GetComponent<Collider>(), std::max(m_Mass, LEAST_MASS));
        m_Proxy->body().setFriction(m_Friction);
        m_Proxy->body().setRestitution(m_Bounciness);
    }
    const Transform* parent = transform().parent();
    m_Proxy->CarryTo(parent ? parent->TransformPoint(m_Current.position) : m_Current.position,
                     parent ? parent->rotation() * m_Current.rotation : m_Current.rotation);

    btRigidBody& body = m_Proxy->body();
    m_Velocity += std::exchange(m_PendingImpulse, Vec3(0)) * body.getInvMass();
    m_Velocity += Physics::GRAVITY * (m_GravityScale * seconds);
    // The world inertia depends on the body's rotation, so this has to follow CarryTo.
    m_AngularVelocity += FromBullet(body.getInvInertiaTensorWorld() * ToBullet(std::exchange(m_PendingTwist, Vec3(0))));
    // Dividing lets drag slow the body without ever reversing it: speed 10 with drag 1 over half a
    // second becomes 10 / 1.5, about 6.7.
    body.setLinearVelocity(ToBullet(m_Velocity / (1 + m_Drag * seconds)));
    body.setAngularVelocity(ToBullet(Limit(m_AngularVelocity, m_MaxAngularSpeed) / (1 + m_AngularDrag * seconds)));
}

void RigidBody::AfterStep(float seconds) {
    m_Velocity = FromBullet(m_Proxy->body().getLinearVelocity());
    m_AngularVelocity = FromBullet(m_Proxy->body().getAngularVelocity());

    m_Previous = m_Current;
    m_Current = {m_Proxy->objectPosition(), m_Proxy->objectRotation()};
    if (const Transform* parent = transform().parent()) {
        m_Current = {parent->InverseTransformPoint(m_Current.position),
                     glm::conjugate(parent->rotation()) * m_Current.rotation};
    }

    // Contact is required so that a body at the top of its flight, slow for a moment, does not
    // count as still.
    const bool isStill = m_Proxy->isTouching && glm::length(m_Velocity) < SETTLED_SPEED &&
                         glm::length(m_AngularVelocity) < SETTLED_ANGULAR_SPEED;
    m_SettledSeconds = isStill ? m_SettledSeconds + seconds : 0;
}

bool RigidBody::isSettled() const {
    return m_SettledSeconds >= SECONDS_TO_REST;
}

void RigidBody::Rest() {
    // The transform gets the final pose first, since waking starts again from the transform. The
    // flag is set last because Stop clears it.
    ShowBetweenSteps(1);
    Stop();
    m_IsResting = true;
}

void RigidBody::ShowBetweenSteps(float share) {
    FollowOutsideMoves();
    // One step turns a body so little that a straight blend is as good as an arc.
    const float side = glm::dot(m_Previous.rotation, m_Current.rotation) < 0 ? -1 : 1;
    Transform& placed = transform();
    placed.SetLocalPosition(glm::mix(m_Previous.position, m_Current.position, share));
    // A quaternion and its negative are the same rotation. When the two poses have opposite signs,
    // side flips the current one so that the blend does not pass close to zero.
    placed.SetLocalRotation(m_Previous.rotation * (1 - share) + m_Current.rotation * (share * side));
    // Read back from the transform, so that FollowOutsideMoves compares with exactly what is
    // stored there.
    m_Shown = {placed.localPosition(), placed.localRotation()};
}

}  // namespace Zeb::Engine
