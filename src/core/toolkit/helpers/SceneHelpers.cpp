/*
 * Moves, searches, destroys and relayers objects in the scene tree. The SetParent overloads for
 * scene objects end in the one for transforms, and they always reset the local transform.
 */
#include "core/toolkit/helpers/SceneHelpers.h"

namespace Zeb::Helper {

void ResetTransform(Transform& transform) {
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalScale(Vec3(1));
    transform.SetLocalRotation(NO_ROTATION);
}

void SetParent(SceneObject* object, SceneObject* parent) {
    SetParent(object, parent ? &parent->transform() : nullptr);
}

void SetParent(SceneObject* object, Transform* parent) {
    if (object) SetParent(&object->transform(), parent, true);
}

void SetParent(Transform* transform, Transform* parent, bool resetPosition) {
    if (!transform) return;
    transform->object().SetParent(parent ? &parent->object() : nullptr);
    // Must follow the change of parent, since the local values are relative to the new one.
    if (resetPosition) ResetTransform(*transform);
}

void DestroyChildren(SceneObject& object) {
    // Counts down so that the indexes still to come stay valid if a destroyed child leaves the
    // list at once.
    for (int i = object.childCount() - 1; i >= 0; --i) Destroy(&object.child(i));
}

bool IsMyChild(const Transform* parent, const Transform* child) {
    return parent && child && child != parent && child->object().IsWithin(parent->object());
}

Transform* FindChildRecursively(const Transform& parent, std::string_view name) {
    for (const auto& child : parent.object().children()) {
        // A child is tested before its own subtree, and that subtree before the next sibling. The
        // starting object's own name is not tested.
        if (child->name() == name) return &child->transform();
        if (Transform* found = FindChildRecursively(child->transform(), name)) return found;
    }
    return nullptr;
}

void SetLayerRecursively(SceneObject& parent, int layer) {
    parent.ForEachInTree([layer](SceneObject& object) { object.SetLayer(layer); });
}

void PassLayer(const SceneObject& model, SceneObject& go) {
    SetLayerRecursively(go, model.layer());
}

void SwitchLayerRecursively(SceneObject& parent, int newLayer, int originalLayer) {
    if (parent.layer() != originalLayer) return;
    parent.ForEachInTree([=](SceneObject& object) {
        // Descendants on other layers keep theirs, even below an object that is switched.
        if (object.layer() == originalLayer) object.SetLayer(newLayer);
    });
}

}  // namespace Zeb::Helper
