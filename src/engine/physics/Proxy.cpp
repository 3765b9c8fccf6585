/*
 * Builds the Bullet body that represents an object and converts between the object's pose and the
 * body's. Bullet places a body by its centre of mass, so the collider's scaled centre is kept as
 * an offset, which CarryTo adds and objectPosition takes off again. The constructor puts the body
 * into the simulation and the destructor takes it out, so the two lifetimes match.
 */
#include "engine/physics/Proxy.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace Zeb::Engine {
namespace {

constexpr float LEAST_SCALE = 1e-4F;
constexpr float SHAPELESS_RADIUS = 0.5F;

btRigidBody::btRigidBodyConstructionInfo BodyOf(btCollisionShape* shape, float mass) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) {
        shape->calculateLocalInertia(mass, inertia);
    }
    btRigidBody::btRigidBodyConstructionInfo body(mass, nullptr, shape, inertia);
    // The two sides of a contact are multiplied, so with these it is the moving body that decides.
    body.m_friction = 1;
    body.m_restitution = 1;
    return body;
}

}  // namespace

Vec3 ShapeScale(const Transform& transform) {
    return glm::max(glm::abs(transform.worldScale()), LEAST_SCALE);
}

// A plane serves only as an obstacle, with mass 0; a moving body that has one gets the ball
// instead.
bool Proxy::CanUse(const Collider* collider, float mass) {
    const bool isSolid = collider && collider->m_IndexInLayer != Collider::UNLISTED && !collider->isTrigger();
    return isSolid && (mass == 0 || !dynamic_cast<const PlaneCollider*>(collider));
}

// Members are initialised in the order the class declares them, and each one here needs those
// before it. The offset takes the signed scale, so a centre at x = 1 under scale -2 lands at -2,
// while the shape is built with 2.
Proxy::Proxy(const Transform& transform, Collider* collider, float mass)
    : m_Collider(CanUse(collider, mass) ? collider : nullptr),
      m_Scale(ShapeScale(transform)),
      m_Offset(m_Collider ? m_Collider->center() * transform.worldScale() : Vec3(0)),
      m_Shape(m_Collider ? m_Collider->MakeShape(m_Scale) : std::make_unique<btSphereShape>(SHAPELESS_RADIUS)),
      m_Body(BodyOf(m_Shape.get(), mass)) {
    m_Body.setUserPointer(this);
    // Gravity and rest are RigidBody's business, and gyroscopic forces cost more than they show.
    m_Body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    m_Body.setActivationState(DISABLE_DEACTIVATION);
    CarryTo(transform.position(), transform.rotation());
    if (m_Collider && mass > 0) {
        // The reset comes before the flag is set because a Proxy's destructor clears
        // m_IsMovedByBody.
        m_Collider->m_Obstacle.reset();
        m_Collider->m_IsMovedByBody = true;
    }
    PhysicsWorld::Get().simulation().addRigidBody(&m_Body, layerBit(), partners());
}

Proxy::~Proxy() {
    PhysicsWorld::Get().simulation().removeRigidBody(&m_Body);
    if (m_Collider) {
        m_Collider->m_IsMovedByBody = false;
    }
}

void Proxy::CarryTo(Vec3 position, Quat rotation) {
    const btTransform pose = ToBullet(position + rotation * m_Offset, rotation);
    // Measured before the old pose is overwritten.
    m_Carried = pose.getOrigin() - m_Body.getCenterOfMassPosition();
    m_Body.setCenterOfMassTransform(pose);
}

Vec3 Proxy::objectPosition() const {
    return FromBullet(m_Body.getWorldTransform() * ToBullet(-m_Offset));
}

Quat Proxy::objectRotation() const {
    const btQuaternion rotation = m_Body.getOrientation();
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace Zeb::Engine
