#pragma once

#include <string_view>
#include <vector>

#include "core/Run.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace Zeb {

namespace Engine {
class Animator;
class ClipPlayer;
}  // namespace Engine

/// Shortcuts over scene objects, their physics, their animation and their looks.
namespace GameExtensions {

template <class T>
T& AddMissingComponent(SceneObject& object) {
    return object.GetOrAddComponent<T>();
}

void SetLocalPos(SceneObject& object, Vec3 position);
void SetPos(SceneObject& object, Vec3 position);
void SetAngle(SceneObject& object, Vec3 localDegrees);
void SetX(Transform& transform, float x);
void SetY(Transform& transform, float y);
void SetZ(Transform& transform, float z);
void SetLocalX(Transform& transform, float x);
void SetLocalY(Transform& transform, float y);
void SetLocalZ(Transform& transform, float z);
/// Turns about the vertical axis only.
void LookAtXZ(Transform& transform, Vec3 target);
void Reset(SceneObject& object);
void ResetLocalAngle(SceneObject& object);
void ResetLocalPos(SceneObject& object);

std::vector<Transform*> GetChildTrsList(const Transform& transform);
/// Visits the object and all below it, level by level.
void IterateGameObject(SceneObject& root, const Run<SceneObject*>& visit);
void SetAllLayer(SceneObject& root, int layer);

// These reach the object and its active descendants.
/// Bodies tagged "StayKinematic" are always made kinematic.
void SetRigidBodiesKinematic(SceneObject& root, bool kinematic);
void SetColliderEnable(SceneObject& root, bool enabled);
void AddRigidBodiesForce(SceneObject& root, Vec3 force, ForceMode mode);
void SetRigidBodiesDrag(SceneObject& root, float drag);
void SetRigidBodiesAngularDrag(SceneObject& root, float drag);

/// Both show one frame of an animation, and rest there.
void SampleAnim(Animator& animator, std::string_view state, float normalizedTime, int layer);
void SampleAnim(ClipPlayer& player, std::string_view clip, float normalizedTime);

/// Of the object's own renderer; zero without one.
Vec3 GetMeshSize(const SceneObject& object);
/// The mean of its active renderers' centres; its position when it has none.
Vec3 GetMeshCenter(SceneObject& root);
/// From "RRGGBB" or, with `alpha`, "RRGGBBAA". Throws std::invalid_argument for anything else.
Color HexToColor(std::string_view hex, bool alpha = false);

/// Calls back after that many real seconds, and at the earliest in the next frame.
Task doCallWithDelay(Run<> callback, float delay);
TaskHandle CallWithDelay(Component& owner, Run<> callback, float delay);

}  // namespace GameExtensions
}  // namespace Zeb
