#pragma once

#include "core/Prelude.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Template.h"

namespace Zeb {

/// Shows a short-lived copy of an object, in that object's place, at every so-manyth trigger entry.
class CollisionEnterCreate final : public Component, public ContactListener {
public:
    static void Describe(Fields<CollisionEnterCreate>& fields);

    void OnTriggerEnter(Collider& other) override;

private:
    void Start() override;

    /// Kept in the scene, inactive.
    Handle<SceneObject> createGameObject;
    int collisionMaxNum = 0;
    /// Seconds that a copy lasts.
    float desTime = 0;
    int collisionNum = 0;
};

/// Leaves a copy of a template where its object is, at every trigger entry.
class DesGameObject final : public Component, public ContactListener {
public:
    static void Describe(Fields<DesGameObject>& fields);

    void OnTriggerEnter(Collider& other) override;

private:
    AssetRef<Template> createGameObject;
};

}  // namespace Zeb
