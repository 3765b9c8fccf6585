#pragma once

#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/SceneObject.h"

/// Helpers for trees of scene objects. They reach inactive objects too, unless they say otherwise.
namespace Zeb::Helper {

inline void SetLocalPosition(Transform& transform, Vec3 position) {
    transform.SetLocalPosition(position);
}

inline void SetLocalPosition(Transform& transform, float x, float y, float z) {
    transform.SetLocalPosition({x, y, z});
}

void ResetTransform(Transform& transform);

// The object ends on its new parent's origin, or, without `resetPosition`, where it was in the world. Null is ignored.
void SetParent(SceneObject* object, SceneObject* parent);
void SetParent(SceneObject* object, Transform* parent);
void SetParent(Transform* transform, Transform* parent, bool resetPosition);

void DestroyChildren(SceneObject& object);
/// True for any descendant, but not for the parent itself.
bool IsMyChild(const Transform* parent, const Transform* child);

/// The first descendant of that name, depth first.
Transform* FindChildRecursively(const Transform& parent, std::string_view name);

/// The `T` of every object of that name in the tree, `parent` included.
template <class T = Transform>
std::vector<T*> FindChildrenRecursively(const Transform& parent, std::string_view name) {
    std::vector<T*> found;
    parent.object().ForEachInTree([&](const SceneObject& object) {
        if (T* component = object.name() == name ? object.GetComponent<T>() : nullptr) found.push_back(component);
    });
    return found;
}

template <class T>
T* FindChildComponent(const Transform& parent, std::string_view childName) {
    const SceneObject* child = parent.object().Find(childName);
    return child ? child->GetComponent<T>() : nullptr;
}

/// Adds the component only when it is missing.
template <class T>
T& AddComponent(SceneObject& object) {
    return object.GetOrAddComponent<T>();
}

void SetLayerRecursively(SceneObject& parent, int layer);
/// Gives the whole tree of `go` the layer of `model`.
void PassLayer(const SceneObject& model, SceneObject& go);
/// Moves the objects that are on `originalLayer`, provided that `parent` is one of them.
void SwitchLayerRecursively(SceneObject& parent, int newLayer, int originalLayer);

}  // namespace Zeb::Helper
