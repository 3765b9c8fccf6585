#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Collider.h"

namespace Zeb::Engine {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

/// The world scale of the transform, as a shape can use it: never negative, never zero.
Vec3 ShapeScale(const Transform& transform);

constexpr int LayerBit(CollisionLayer layer) {
    return 1 << static_cast<int>(layer);
}

/// The bits of the layers that this one meets.
constexpr int PartnersOf(CollisionLayer layer) {
    using enum CollisionLayer;
    switch (layer) {
        case Default: return LayerBit(Default) | LayerBit(Ground);
        case Ground: return LayerBit(Default) | LayerBit(Debris);
        case Debris: return LayerBit(Ground);
    }
    return 0;
}

/// Stands in the simulation, for as long as it lives, for a moving body or (with no mass) for a collider in its way.
class Proxy {
public:
    /// Without a usable collider the proxy is a ball that meets nothing.
    Proxy(const Transform& transform, Collider* collider, float mass);
    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;
    ~Proxy();

    static Proxy& Of(const btCollisionObject* object) { return *static_cast<Proxy*>(object->getUserPointer()); }

    /// Puts the object there without giving it any speed.
    void CarryTo(Vec3 position, Quat rotation);
    /// How far the last CarryTo took it.
    const btVector3& carried() const { return m_Carried; }

    Vec3 objectPosition() const;
    Quat objectRotation() const;
    btRigidBody& body() { return m_Body; }
    Collider* collider() const { return m_Collider; }
    Vec3 scale() const { return m_Scale; }
    int layerBit() const { return m_Collider ? LayerBit(m_Collider->collisionLayer()) : 0; }
    int partners() const { return m_Collider ? PartnersOf(m_Collider->collisionLayer()) : 0; }

    /// Whether the last step found it in contact.
    bool isTouching = false;

private:
    static bool CanUse(const Collider* collider, float mass);

    Collider* m_Collider;
    Vec3 m_Scale;
    Vec3 m_Offset;
    btVector3 m_Carried{0, 0, 0};
    std::unique_ptr<btCollisionShape> m_Shape;
    btRigidBody m_Body;
};

}  // namespace Zeb::Engine
