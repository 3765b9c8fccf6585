/*
 * Keeps placement relative to the parent and derives the world matrix from it on demand. Setters
 * store local values and call Invalidate, which marks the subtree stale; the next reader of the
 * matrix or the version runs Recompute, which first brings the ancestors up to date. World setters
 * convert into the parent's space and go through the local ones.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace Zeb::Engine {

void Transform::Describe(Fields<Transform>& fields) {
    fields.Add("position", &Transform::m_LocalPosition);
    fields.Add("rotation", &Transform::m_LocalRotation);
    fields.Add("scale", &Transform::m_LocalScale);
}

Transform* Transform::parent() const {
    const SceneObject* above = object().parent();
    return above ? &above->transform() : nullptr;
}

void Transform::SetLocalPosition(Vec3 position) {
    m_LocalPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    m_LocalRotation = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    m_LocalScale = scale;
    Invalidate();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent() ? parent()->InverseTransformPoint(position) : position);
}

Quat Transform::rotation() const {
    return parent() ? parent()->rotation() * m_LocalRotation : m_LocalRotation;
}

void Transform::SetRotation(Quat rotation) {
    // The conjugate undoes a rotation only at unit length, which is why SetLocalRotation
    // normalizes.
    SetLocalRotation(parent() ? glm::conjugate(parent()->rotation()) * rotation : rotation);
}

Vec3 Transform::worldScale() const {
    return parent() ? parent()->worldScale() * m_LocalScale : m_LocalScale;
}

void Transform::LookAt(Vec3 target, Vec3 up) {
    const Vec3 direction = target - position();
    if (direction == Vec3(0)) return;
    const bool alongUp = glm::cross(direction, up) == Vec3(0);
    // An up vector parallel to the view gives no sideways axis, so its components are rotated: (0,
    // 1, 0) becomes (0, 0, 1).
    SetRotation(glm::quatLookAtRH(glm::normalize(direction), alongUp ? Vec3(up.z, up.x, up.y) : up));
}

Mat4 Transform::worldToLocal() const {
    const glm::mat3 linear(localToWorld());
    // Also catches determinants that are subnormal, infinite or not a number.
    if (!std::isnormal(glm::determinant(linear))) return Mat4(0);
    const glm::mat3 undone = glm::inverse(linear);
    Mat4 inverse(undone);
    inverse[3] = Vec4(undone * -position(), 1);
    return inverse;
}

void Transform::Invalidate() {
    // A transform that was already stale has only stale ones below it, so the walk can stop here.
    if (std::exchange(m_Stale, true)) return;
    for (const auto& child : object().children()) child->transform().Invalidate();
}

void Transform::Recompute() const {
    Mat4 local = glm::mat4_cast(m_LocalRotation);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= m_LocalScale[axis];
    local[3] = Vec4(localPosition(), 1);
    const Transform* above = parent();
    m_LocalToWorld = above ? above->localToWorld() * local : local;
    m_Stale = false;
    ++m_Version;
}

}  // namespace Zeb::Engine
