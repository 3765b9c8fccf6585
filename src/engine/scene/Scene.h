#pragma once

#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Zeb::Engine {

class Template;

/// Whether a loaded scene takes the place of the objects that are there, or joins them.
enum class SceneLoadMode { Replace, Add };

/// All live objects, and the walks over their components that make up a frame. Main thread only.
class Scene {
public:
    static const SceneObject::Children& roots();
    /// The first active object of that name at any depth; further names after a "/" lead to its children.
    static SceneObject* Find(std::string_view path);
    /// The first component that is a T on an active object.
    template <class T>
    static T* FindComponent() {
        for (const auto& root : roots()) {
            if (T* found = root->activeSelf() ? root->GetComponentInChildren<T>() : nullptr) return found;
        }
        return nullptr;
    }
    static std::size_t CountObjects();

    /// A scene is a template: its top object's children become top objects of the scene.
    static void Load(const Template& scene, SceneLoadMode mode = SceneLoadMode::Replace);
    /// The same, with the copying and the change each in a frame of its own. Run it on an object that is kept.
    static Task LoadOverFrames(AssetRef<Template> scene, SceneLoadMode mode = SceneLoadMode::Replace);
    /// Destroys every object now, the kept ones too.
    static void Clear();

    /// Components of these classes get the quit notice after all others, in this order.
    static void SetQuitOrder(std::vector<std::type_index> lastToQuit);

    // The steps of a frame, and the notices; Frame calls these.
    static void StartNewComponents();
    static void Run(FrameHook hook);
    static void DestroyDoomed();
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();

private:
    friend class Component;
    friend class SceneObject;
    friend void Destroy(SceneObject*, float);
    friend void Destroy(Component*, float);
    friend void DestroyNow(SceneObject*);
    friend void DestroyNow(Component*);

    static SceneObject::Children& mutableRoots();
    static SceneObject& Adopt(std::unique_ptr<SceneObject> object);
    static SceneObject& Stage(const Template& scene);
    static void Open(SceneObject& stage, SceneLoadMode mode);
    static void Enlist(Component& component);
    static void Unlist(Component& component, FrameHook hook);
    static void Doom(float delay, Callback<> destroy);
    static void Retire(SceneObject& object);
    static void Retire(Component& component);
};

}  // namespace Zeb::Engine
