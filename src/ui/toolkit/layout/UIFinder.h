#pragma once

#include <string_view>

#include "core/log/Log.h"
#include "engine/scene/SceneObject.h"

/// Finds children by path ("Frame/Title"), and logs an error when there is no such child. A null parent gives null.
namespace Zeb::UIFinder {

inline Transform* FindTransform(const SceneObject* parent, std::string_view path) {
    if (!parent) return nullptr;
    const SceneObject* child = parent->Find(path);
    if (!child) Log::e("Error Not Find Obj:{0}", path);
    return child ? &child->transform() : nullptr;
}

/// A child that lacks the component gives null without an error.
template <class T>
T* Find(const SceneObject* parent, std::string_view path) {
    if (!parent) return nullptr;
    const SceneObject* child = parent->Find(path);
    if (!child) Log::e("Error Not Find Compoment:{0}", path);
    return child ? child->GetComponent<T>() : nullptr;
}

template <class T>
T* FindInChild(const SceneObject* parent, std::string_view childPath, std::string_view nodePath) {
    const Transform* child = FindTransform(parent, childPath);
    return child ? Find<T>(&child->object(), nodePath) : nullptr;
}

/// The first such component on the child or below it.
template <class T>
T* FindInChildChildren(const SceneObject* parent, std::string_view childPath, bool includeInactive) {
    if (const Transform* child = FindTransform(parent, childPath)) {
        return child->object().GetComponentInChildren<T>(includeInactive ? Search::IncludeInactive
                                                                         : Search::ActiveOnly);
    }
    Log::e("Error Not Find:{0}", childPath);
    return nullptr;
}

}  // namespace Zeb::UIFinder
