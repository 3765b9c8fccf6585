/*
 * Checks which objects the recursive component helpers reach when a child is inactive. Switching
 * colliders skips the inactive child, whereas changing shaders includes it.
 */
#include <gtest/gtest.h>

#include "core/toolkit/helpers/ComponentHelpers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Zeb::Helper {
namespace {

TEST(ComponentHelpersTest, ShadersReachInactiveObjectsButColliderSwitchesDoNot) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& hidden = SceneObject::Create("Hidden", &root);
    const auto& rootCollider = root.AddComponent<BoxCollider>();
    const auto& hiddenCollider = hidden.AddComponent<BoxCollider>();
    auto& renderer = hidden.AddComponent<MeshRenderer>();
    const auto shared = Material::Create(Shader::Find("Lit"));
    renderer.SetMaterial(shared);
    // Deactivated only after its components are in place, so the helpers meet a complete but
    // inactive child.
    hidden.SetActive(false);

    SetCollider(root, false);
    EXPECT_FALSE(rootCollider.enabled());
    EXPECT_TRUE(hiddenCollider.enabled());

    SetShaderRecursively(root, Shader::Find("Transparent"));
    EXPECT_EQ(renderer.material().shader(), Shader::Find("Transparent"));
    // The renderer ends up with a material of its own, so others using the shared one keep their
    // shader.
    EXPECT_NE(shared->shader(), renderer.material().shader());
}

}  // namespace
}  // namespace Zeb::Helper
