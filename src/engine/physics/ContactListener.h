#pragma once

#include "engine/system/Math.h"

namespace Zeb::Engine {

class Collider;

struct Contact {
    Collider& other;
    Vec3 point;
    /// Points away from the other collider.
    Vec3 normal;
};

/// A component that also derives from this hears, while it is enabled, when its object's collider begins to touch
/// another. The notices come at the end of a physics step, and may change or destroy anything.
class ContactListener {
public:
    /// Two solid colliders met; at least one of them belongs to a dynamic body.
    virtual void OnCollisionEnter(const Contact& /*contact*/) {}
    /// A trigger and a solid collider began to overlap; at least one of them has a body, if only a kinematic one.
    virtual void OnTriggerEnter(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace Zeb::Engine
