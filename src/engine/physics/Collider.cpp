/*
 * Gives each kind of collider its two forms, a Bullet shape for the simulation and a crossing for
 * rays, and keeps its place in PhysicsWorld's lists. Both forms must use the same sizes and scale,
 * or rays and bodies would disagree. A crossing is built from ranges along the ray, narrowed by
 * one another. Changes of shape, layer or trigger end in DropProxies, so that the old obstacle is
 * not used again.
 */
#include "engine/physics/Collider.h"

#include <limits>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace Zeb::Engine {
namespace {

constexpr float ENDLESS = std::numeric_limits<float>::infinity();

/// For a ray that never crosses the surface.
Stretch AllOrNothing(bool isInside) {
    // The backwards range stays empty whatever it is narrowed by.
    return isInside ? Stretch{-ENDLESS, ENDLESS} : Stretch{ENDLESS, -ENDLESS};
}

/// Where one coordinate of the ray lies between two values.
Stretch CrossSlab(const Ray& ray, int axis, float low, float high) {
    const float origin = ray.origin[axis];
    const float direction = ray.direction[axis];
    if (direction == 0) return AllOrNothing(origin >= low && origin <= high);
    const float atLow = (low - origin) / direction;
    const float atHigh = (high - origin) / direction;
    // Sorted, as a ray flying down the axis meets the high side first: from 3 with direction -2, a
    // slab of -1 to 1 gives 2 and 1, so {1, 2}.
    return {std::min(atLow, atHigh), std::max(atLow, atHigh)};
}

/// Where a line comes within the radius of the origin.
Stretch CrossRound(Vec3 origin, Vec3 direction, float radius) {
    const float pace = glm::dot(direction, direction);
    // A ray along a cylinder's axis has no direction left across it.
    if (pace == 0) return AllOrNothing(glm::length(origin) <= radius);
    const float nearest = -glm::dot(origin, direction) / pace;
    const float miss = glm::length(origin + direction * nearest);
    if (miss > radius) return AllOrNothing(false);
    // From (-5, 3, 0) along +x with radius 5, the nearest point is at 5 and misses by 3, so the
    // half chord is 4 and the range {1, 9}.
    const float halfChord = std::sqrt((radius * radius - miss * miss) / pace);
    return {nearest - halfChord, nearest + halfChord};
}

float Largest(Vec3 scale) {
    return std::max({scale.x, scale.y, scale.z});
}

/// Drops the part along a cylinder's axis.
constexpr Vec3 ACROSS{1, 1, 0};

}  // namespace

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("layer", &Collider::m_Layer);
    fields.Add("isTrigger", &Collider::m_IsTrigger);
    fields.Add("center", &Collider::m_Center);
}

// Here and not in the header, where Proxy is only declared and m_Obstacle could not be destroyed.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetCollisionLayer(CollisionLayer layer) {
    const bool wasListed = m_IndexInLayer != UNLISTED;
    // Removal looks in the list of the layer the collider still has, so it must come before the
    // new one is set.
    OnDisable();
    m_Layer = layer;
    if (wasListed) {
        OnEnable();
    }
}

void Collider::SetTrigger(bool isTrigger) {
    m_IsTrigger = isTrigger;
    SetCollisionLayer(m_Layer);
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
    DropProxies();
}

void Collider::OnDisable() {
    // Must come before the obstacle is dropped, for only if there is one does Remove wake the
    // bodies that may rest on it.
    PhysicsWorld::Get().Remove(*this);
    DropProxies();
}

void Collider::DropProxies() {
    m_Obstacle.reset();
    if (auto* body = GetComponent<RigidBody>()) {
        body->NoteShapeChanged();
    }
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Add("size", &BoxCollider::m_Size);
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vec3 scale) const {
    return std::make_unique<btBoxShape>(ToBullet(m_Size * scale / 2.0F));
}

Stretch BoxCollider::Cross(const Ray& ray, Vec3 scale) const {
    const Vec3 half = m_Size * scale / 2.0F;
    Stretch inside = AllOrNothing(true);
    for (int axis = 0; axis < 3; ++axis) inside = inside.Within(CrossSlab(ray, axis, -half[axis], half[axis]));
    return inside;
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Add("radius", &SphereCollider::m_Radius);
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vec3 scale) const {
    return std::make_unique<btSphereShape>(m_Radius * Largest(scale));
}

Stretch SphereCollider::Cross(const Ray& ray, Vec3 scale) const {
    return CrossRound(ray.origin, ray.direction, m_Radius * Largest(scale));
}

void CylinderCollider::Describe(Fields<CylinderCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Add("radius", &CylinderCollider::m_Radius);
    fields.Add("length", &CylinderCollider::m_Length);
}

std::unique_ptr<btCollisionShape> CylinderCollider::MakeShape(Vec3 scale) const {
    const float radius = m_Radius * Largest(scale * ACROSS);
    return std::make_unique<btCylinderShapeZ>(btVector3(radius, radius, m_Length * scale.z / 2));
}

Stretch CylinderCollider::Cross(const Ray& ray, Vec3 scale) const {
    const float half = m_Length * scale.z / 2;
    return CrossRound(ray.origin * ACROSS, ray.direction * ACROSS, m_Radius * Largest(scale * ACROSS))
        .Within(CrossSlab(ray, 2, -half, half));
}

std::unique_ptr<btCollisionShape> PlaneCollider::MakeShape(Vec3 /*scale*/) const {
    return std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0.0F);
}

Stretch PlaneCollider::Cross(const Ray& ray, Vec3 /*scale*/) const {
    // Everything below the plane counts as inside, so from 2 above it straight down the range is
    // {2, infinity}.
    return CrossSlab(ray, 1, -ENDLESS, 0);
}

}  // namespace Zeb::Engine
