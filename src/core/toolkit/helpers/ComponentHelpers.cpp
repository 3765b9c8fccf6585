/*
 * Applies one shader or one collider setting throughout a tree of objects.
 */
#include "core/toolkit/helpers/ComponentHelpers.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Zeb::Helper {

void SetShaderRecursively(SceneObject& parent, const std::shared_ptr<Shader>& s) {
    parent.ForEachInTree([&](const SceneObject& object) {
        auto* renderer = object.GetComponent<Renderer>();
        if (renderer && !object.GetComponent<ParticleSystem>()) renderer->material().SetShader(s);
    });
}

void SetCollider(SceneObject& go, bool hasColider) {
    // Earlier settings of single colliders are overwritten, so switching off and on again leaves
    // all the visited ones enabled.
    for (Collider* collider : go.GetComponentsInChildren<Collider>()) collider->SetEnabled(hasColider);
}

}  // namespace Zeb::Helper
