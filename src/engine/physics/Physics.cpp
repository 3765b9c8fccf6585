/*
 * Finds ray hits by trying the listed colliders one by one, without asking the simulation, and
 * passes the rest on to PhysicsWorld.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace Zeb::Engine::Physics {

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance) {
    std::optional<RayHit> nearest;
    for (const CollisionLayer layer : {CollisionLayer::Default, CollisionLayer::Ground}) {
        for (Collider* collider : PhysicsWorld::Get().colliders(layer)) {
            const Transform& transform = collider->transform();
            const Quat toShape = glm::conjugate(transform.rotation());
            const Ray seen{toShape * (ray.origin - transform.TransformPoint(collider->center())),
                           toShape * ray.direction};
            // The ray is moved and turned into the shape's axes but not scaled, so distances along
            // it hold in the world too. Starting inside, {-1, 2} becomes {0, 2} and hits at 0; a
            // shape behind, {-4, -2}, becomes {0, -2}, which is empty.
            const Stretch inside = collider->Cross(seen, ShapeScale(transform)).Within({0, maxDistance});
            if (inside.from <= inside.to && (!nearest || inside.from < nearest->distance)) {
                nearest = {collider, ray.PointAt(inside.from), inside.from};
            }
        }
    }
    return nearest;
}

int MovingBodyCount() {
    return PhysicsWorld::Get().movingBodyCount();
}

void Step(float seconds) {
    PhysicsWorld::Get().Step(seconds);
}

void ShowBetweenSteps(float share) {
    PhysicsWorld::Get().ShowBetweenSteps(share);
}

}  // namespace Zeb::Engine::Physics
