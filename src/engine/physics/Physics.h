#pragma once

#include <limits>
#include <optional>

#include "engine/physics/Collider.h"
#include "engine/system/Handle.h"

namespace Zeb::Engine {

struct RayHit {
    Handle<Collider> collider;
    Vec3 point{0};
    float distance = 0;
};

namespace Physics {

inline constexpr Vec3 GRAVITY{0, -9.81F, 0};

/// The nearest enabled collider along the ray, debris apart, with every transform as it is at this moment. A ray that
/// starts inside a collider hits it at once.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity());

/// The bodies that a step has to simulate: dynamic and not at rest.
int MovingBodyCount();

/// One fixed step of the frame, with its contact notices.
void Step(float seconds);

/// Places the moving bodies this share of the way from the last step but one to the last. Steps and frames do not keep
/// the same pace, and bodies that moved only with the steps would judder.
void ShowBetweenSteps(float share);

}  // namespace Physics
}  // namespace Zeb::Engine
