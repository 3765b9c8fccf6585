#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/system/Math.h"

namespace Zeb::Engine {

/// Where an object is: position, rotation and scale within its parent, and from those in the world.
/// Every object has exactly one. Angles are degrees.
class Transform : public Component {
public:
    static void Describe(Fields<Transform>& fields);

    /// The parent object's transform; null at the top of the scene.
    Transform* parent() const;

    virtual Vec3 localPosition() const { return m_LocalPosition; }
    virtual void SetLocalPosition(Vec3 position);
    Quat localRotation() const { return m_LocalRotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 localEulerAngles() const { return ToEuler(m_LocalRotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 localScale() const { return m_LocalScale; }
    void SetLocalScale(Vec3 scale);

    Vec3 position() const { return Vec3(localToWorld()[3]); }
    void SetPosition(Vec3 position);
    Quat rotation() const;
    void SetRotation(Quat rotation);
    Vec3 eulerAngles() const { return ToEuler(rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// The product of the scales down to here; exact unless an ancestor is both stretched and turned.
    Vec3 worldScale() const;

    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(m_LocalRotation * FromEuler(degrees)); }
    /// Turns the local -z axis, along which a camera looks, towards a point in the world.
    void LookAt(Vec3 target, Vec3 up = AXIS_Y);

    const Mat4& localToWorld() const {
        if (m_Stale) Recompute();
        return m_LocalToWorld;
    }
    /// All zero while a scale on the way is zero.
    Mat4 worldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const { return Vec3(localToWorld() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 world) const { return Vec3(worldToLocal() * Vec4(world, 1)); }
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }

    /// Changes whenever the placement in the world may have, so that what is derived from it can be kept.
    std::uint32_t version() const {
        if (m_Stale) Recompute();
        return m_Version;
    }

protected:
    /// Marks the world placement of this object and all below it as out of date.
    void Invalidate();

private:
    friend class SceneObject;
    friend class TemplateBuilder;

    /// Rewrites what a template says of the placement, if that is terser, into the described fields.
    virtual void ExpandShorthand(Json& /*fields*/) const {}
    void Recompute() const;

    Vec3 m_LocalPosition{0};
    Quat m_LocalRotation = NO_ROTATION;
    Vec3 m_LocalScale{1};
    mutable Mat4 m_LocalToWorld{1};
    mutable std::uint32_t m_Version = 0;
    // Everything below a stale transform is stale too.
    mutable bool m_Stale = true;
};

}  // namespace Zeb::Engine
