#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"

class btCollisionShape;

namespace Zeb::Engine {

class Proxy;

/// Default meets Default and Ground. Debris meets only Ground and is unseen by rays, which keeps a heap of it cheap.
ZEB_ENUM(CollisionLayer, Default, Ground, Debris);

/// A range of distances along a ray; empty when it ends before it begins.
struct Stretch {
    float from;
    float to;

    Stretch Within(Stretch other) const { return {std::max(from, other.from), std::min(to, other.to)}; }
};

/// An object's shape for rays, bodies and triggers; one to an object. It follows the transform, scale included, and
/// costs nothing while no moving body or trigger could meet it.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);

    Collider();
    ~Collider() override;

    CollisionLayer collisionLayer() const { return m_Layer; }
    void SetCollisionLayer(CollisionLayer layer);
    /// A trigger stops nothing; it only reports what enters it.
    bool isTrigger() const { return m_IsTrigger; }
    void SetTrigger(bool isTrigger);
    /// The shape's middle in the object's own space; also its body's centre of mass.
    Vec3 center() const { return m_Center; }
    void SetCenter(Vec3 center) { Change(m_Center, center); }

    virtual std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const = 0;
    /// The part of the ray's line that lies inside the shape. The ray is given from the shape's middle, along its axes.
    virtual Stretch Cross(const Ray& ray, Vec3 scale) const = 0;

protected:
    template <class T>
    void Change(T& field, const T& value) {
        field = value;
        DropProxies();
    }

private:
    friend class PhysicsWorld;
    friend class Proxy;

    static constexpr int UNLISTED = -1;

    void OnEnable() final;
    void OnDisable() final;
    void DropProxies();

    CollisionLayer m_Layer = CollisionLayer::Default;
    bool m_IsTrigger = false;
    Vec3 m_Center{0};

    int m_IndexInLayer = UNLISTED;
    /// While its body moves, the body's proxy stands for this collider; otherwise the obstacle does, once needed.
    bool m_IsMovedByBody = false;
    std::unique_ptr<Proxy> m_Obstacle;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    void SetSize(Vec3 size) { Change(m_Size, size); }
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    Stretch Cross(const Ray& ray, Vec3 scale) const override;

private:
    Vec3 m_Size{1};
};

class SphereCollider final : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    void SetRadius(float radius) { Change(m_Radius, radius); }
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    Stretch Cross(const Ray& ray, Vec3 scale) const override;

private:
    float m_Radius = 0.5F;
};

/// Lies along the object's z axis.
class CylinderCollider final : public Collider {
public:
    static void Describe(Fields<CylinderCollider>& fields);

    void SetRadius(float radius) { Change(m_Radius, radius); }
    void SetLength(float length) { Change(m_Length, length); }
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    Stretch Cross(const Ray& ray, Vec3 scale) const override;

private:
    float m_Radius = 0.5F;
    float m_Length = 1;
};

/// An endless floor that faces the object's +y: the cheapest thing to land on. No body can move it.
class PlaneCollider final : public Collider {
public:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    Stretch Cross(const Ray& ray, Vec3 scale) const override;
};

}  // namespace Zeb::Engine
