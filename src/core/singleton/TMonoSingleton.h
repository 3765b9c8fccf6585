#pragma once

#include <mutex>
#include <string_view>

#include "core/singleton/ISingleton.h"
#include "engine/scene/Scene.h"
#include "engine/system/Immortal.h"

namespace Zeb {

/// Finds or makes the components that exist once. Main thread only.
///
/// A class chooses its place in the scene with `static constexpr std::string_view SCENE_PATH = "[Tools]/Timer";`.
class MonoSingleton : public Component {
public:
    /// Once set, no component singleton is made any more, and tear-down work may be skipped.
    static bool isApplicationQuit();
    static void setIsApplicationQuit(bool quit);

    /// The scene's `K`, else a new one that survives scene loads, initialised; null while the application quits.
    template <class K>
    static K* CreateMonoSingleton() {
        if (isApplicationQuit()) return nullptr;
        K* instance = Scene::FindComponent<K>();
        if (!instance) {
            std::string_view path;
            if constexpr (requires { K::SCENE_PATH; }) path = K::SCENE_PATH;
            instance = CreateComponentOnGameObject<K>(path, true);
        }
        instance->InitSingletonOnce();
        return instance;
    }

    /// Adds a `K` to the object at the path, or without a path to a new object named after the class.
    template <class K>
    static K* CreateComponentOnGameObject(std::string_view path, bool dontDestroy) {
        return &MakeHome(path, typeid(K), dontDestroy).template AddComponent<K>();
    }

private:
    static SceneObject& MakeHome(std::string_view path, const std::type_info& type, bool dontDestroy);
};

/// Base of a component with one instance, found or made by the first call of `S()`.
template <class T>
class TMonoSingleton : public MonoSingleton, public ISingleton {
public:
    /// Null only while the application quits, once the instance is gone.
    static T* S() {
        if (T* instance = Existing()) return instance;
        Slot& slot = Immortal<Slot>();
        // Recursive, since waking the new component may lead back here; the lock is let go when creation throws.
        const std::scoped_lock lock(slot.s_lock);
        if (slot.instance) return slot.instance;
        T* instance = CreateMonoSingleton<T>();
        // Kept only once started: a start that threw is run again by the next caller, which finds the component in
        // the scene, and one still running further up this stack is kept by the caller that began it.
        if (instance && instance->isSingletonInitDone()) slot.instance = instance;
        return instance;
    }

    /// The instance, if `S()` has given one and it still lives: for tear-down code, which must not make a new one.
    static T* Existing() { return Immortal<Slot>().instance; }

private:
    struct Slot {
        Handle<T> instance;
        std::recursive_mutex s_lock;
    };
};

}  // namespace Zeb
