/*
 * Wraps common changes to scene objects in single calls. Most of them pass straight to the
 * transform or to each component found below a root, and keep no state here. The single-axis
 * setters read a whole vector, replace one part and write it back in the same space. The delayed
 * call runs as a task started on a component.
 */
#include "core/toolkit/extensions/SceneExtensions.h"

#include <deque>

#include "core/singleton/GameObjectHelper.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace Zeb::GameExtensions {
namespace {

// Takes the vector by value, so the caller's own is untouched; `axis` is 0 for x, 1 for y and 2
// for z.
Vec3 With(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

}  // namespace

void SetLocalPos(SceneObject& object, Vec3 position) {
    object.transform().SetLocalPosition(position);
}

void SetPos(SceneObject& object, Vec3 position) {
    object.transform().SetPosition(position);
}

void SetAngle(SceneObject& object, Vec3 localDegrees) {
    object.transform().SetLocalEulerAngles(localDegrees);
}

void SetX(Transform& transform, float x) {
    transform.SetPosition(With(transform.position(), 0, x));
}

void SetY(Transform& transform, float y) {
    transform.SetPosition(With(transform.position(), 1, y));
}

void SetZ(Transform& transform, float z) {
    transform.SetPosition(With(transform.position(), 2, z));
}

void SetLocalX(Transform& transform, float x) {
    transform.SetLocalPosition(With(transform.localPosition(), 0, x));
}

void SetLocalY(Transform& transform, float y) {
    transform.SetLocalPosition(With(transform.localPosition(), 1, y));
}

void SetLocalZ(Transform& transform, float z) {
    transform.SetLocalPosition(With(transform.localPosition(), 2, z));
}

void LookAtXZ(Transform& transform, Vec3 target) {
    // The target is brought to the transform's own height, which keeps the line of sight level:
    // from height 2, a target of (4, 9, 1) becomes (4, 2, 1).
    transform.LookAt({target.x, transform.position().y, target.z});
}

void Reset(SceneObject& object) {
    ResetLocalPos(object);
    ResetLocalAngle(object);
    object.transform().SetLocalScale(Vec3(1));
}

void ResetLocalAngle(SceneObject& object) {
    object.transform().SetLocalRotation(NO_ROTATION);
}

void ResetLocalPos(SceneObject& object) {
    object.transform().SetLocalPosition(Vec3(0));
}

// Lists direct children only, as pointers that the caller does not own.
std::vector<Transform*> GetChildTrsList(const Transform& transform) {
    std::vector<Transform*> children;
    for (const auto& child : transform.object().children()) children.push_back(&child->transform());
    return children;
}

void IterateGameObject(SceneObject& root, const Run<SceneObject*>& visit) {
    // `continue` still runs `pop_front`, so a null entry is dropped and the walk goes on.
    for (std::deque<Handle<SceneObject>> queue{&root}; !queue.empty(); queue.pop_front()) {
        SceneObject* object = queue.front();
        if (!object) continue;
        // Children are queued before the visit, so the visit may change the object's child list
        // without disturbing this loop. Children it adds to the object are not picked up from
        // here.
        for (const auto& child : object->children()) queue.emplace_back(child.get());
        visit(object);
    }
}

void SetAllLayer(SceneObject& root, int layer) {
    GameObjectHelper::SetGameObjectLayer(root, layer);
}

void SetRigidBodiesKinematic(SceneObject& root, bool kinematic) {
    for (RigidBody* body : root.GetComponentsInChildren<RigidBody>()) {
        body->SetKinematic(kinematic || body->object().tag() == "StayKinematic");
    }
}

void SetColliderEnable(SceneObject& root, bool enabled) {
    for (Collider* collider : root.GetComponentsInChildren<Collider>()) collider->SetEnabled(enabled);
}

void AddRigidBodiesForce(SceneObject& root, Vec3 force, ForceMode mode) {
    // Each body gets the whole force, not a share: 10 on three bodies adds up to 30.
    for (RigidBody* body : root.GetComponentsInChildren<RigidBody>()) body->AddForce(force, mode);
}

void SetRigidBodiesDrag(SceneObject& root, float drag) {
    for (RigidBody* body : root.GetComponentsInChildren<RigidBody>()) body->SetDrag(drag);
}

void SetRigidBodiesAngularDrag(SceneObject& root, float drag) {
    for (RigidBody* body : root.GetComponentsInChildren<RigidBody>()) body->SetAngularDrag(drag);
}

void SampleAnim(Animator& animator, std::string_view state, float normalizedTime, int layer) {
    // Nothing here lifts the freeze again; a caller that wants the animator to move on has to do
    // so.
    animator.Play(state, layer, normalizedTime);
    animator.SetFrozen(true);
}

void SampleAnim(ClipPlayer& player, std::string_view clip, float normalizedTime) {
    // When the clip cannot be played, the player's time and speed stay as they were.
    if (!player.Play(clip)) return;
    player.SetNormalizedTime(normalizedTime);
    player.SetSpeed(0);
}

Vec3 GetMeshSize(const SceneObject& object) {
    const auto* renderer = object.GetComponent<Renderer>();
    return renderer ? renderer->bounds().size() : Vec3(0);
}

Vec3 GetMeshCenter(SceneObject& root) {
    const auto renderers = root.GetComponentsInChildren<Renderer>();
    // Also keeps the division below from having a count of zero.
    if (renderers.empty()) return root.transform().position();
    Vec3 sum(0);
    for (const Renderer* renderer : renderers) sum += renderer->bounds().center();
    // A mean of centres, not the middle of the whole: centres at x 0, 0 and 6 give 2, not 3.
    return sum / static_cast<float>(renderers.size());
}

Color HexToColor(std::string_view hex, bool alpha) {
    const std::size_t digits = alpha ? 8 : 6;
    const auto color = Color::Parse("#" + std::string(hex.substr(0, digits)));
    // The length is tested apart from the parse, so "FFF" is refused whatever `Parse` makes of it.
    if (!color || hex.size() < digits) throw std::invalid_argument("Not a colour: " + std::string(hex));
    return *color;
}

// The callback is taken by value so that it lives in the coroutine until the wait is over; a
// reference could outlast what it refers to.
Task doCallWithDelay(Run<> callback, float delay) {
    co_await RealSeconds(delay);
    callback();
}

TaskHandle CallWithDelay(Component& owner, Run<> callback, float delay) {
    return owner.StartTask(doCallWithDelay(std::move(callback), delay));
}

}  // namespace Zeb::GameExtensions
