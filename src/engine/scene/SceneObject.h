#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Zeb::Engine {

/// What stays the same when an object changes its parent.
enum class Keep { World, Local };
/// Whether a search looks at inactive objects.
enum class Search { ActiveOnly, IncludeInactive };

/// A node of the scene. It owns its components and its children; everything else refers to it by Handle.
class SceneObject final : public Trackable {
public:
    using Children = std::vector<std::unique_ptr<SceneObject>>;
    using Components = std::vector<std::unique_ptr<Component>>;

    /// A new, active object with its parent's layer. A widget is made with Create<RectTransform>.
    template <std::derived_from<Transform> Placement = Transform>
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr) {
        return Create(std::move(name), parent, ComponentType::Of<Placement>());
    }

    /// Use Create or Instantiate: an object made directly is outside the scene, and never wakes.
    SceneObject(std::string name, const ComponentType& placement);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    /// The names from the top of the scene down to here, joined by "/".
    std::string path() const;
    const std::string& tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    /// From 0 to 31.
    int layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }
    Transform& transform() const { return static_cast<Transform&>(*m_Components.front()); }

    bool activeSelf() const { return m_ActiveSelf; }
    bool activeInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);
    /// Spares this object's whole tree when a scene is loaded in place of the current one.
    void KeepAcrossScenes() { m_KeptAcrossScenes = true; }

    /// Null at the top of the scene.
    SceneObject* parent() const { return m_Parent; }
    /// Makes this the last child of `parent`; does nothing when that is its parent already.
    void SetParent(SceneObject* parent, Keep keep = Keep::World);
    /// Use childHandles for a walk that may add, move or destroy children.
    const Children& children() const { return m_Children; }
    std::vector<Handle<SceneObject>> childHandles() const;
    int childCount() const { return static_cast<int>(m_Children.size()); }
    SceneObject& child(int index) const { return *m_Children.at(index); }
    int siblingIndex() const;
    /// An index past the end means the last place.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// True also for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;
    /// The object at a path of child names ("Frame/Title"), active or not; null when there is none.
    SceneObject* Find(std::string_view path) const;

    /// Calls `visit` with this object and all below it, parents first. It must not change the tree.
    template <class Visit>
    void ForEachInTree(Visit&& visit, Search search = Search::IncludeInactive) {
        visit(*this);
        for (const auto& child : m_Children) {
            if (child->m_ActiveSelf || search == Search::IncludeInactive) child->ForEachInTree(visit, search);
        }
    }

    /// On an active object the component wakes before this returns; otherwise at the first activation.
    template <std::derived_from<Component> T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ComponentType::Of<T>()));
    }
    Component& AddComponent(const ComponentType& type);
    /// The transform first, then the others in the order they were added.
    const Components& components() const { return m_Components; }

    /// The first component that is a T, which may be a base class or an interface; null when there is none.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_Components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }

    /// Looks at this object first, then upwards.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !m_Parent ? found : m_Parent->GetComponentInParent<T>();
    }

    /// Looks at this object first, then depth first below it.
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) {
        T* found = nullptr;
        ForEachInTree([&](const SceneObject& object) { found = found ? found : object.GetComponent<T>(); }, search);
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) {
        std::vector<T*> found;
        ForEachInTree([&](const SceneObject& object) { object.AppendComponents(found); }, search);
        return found;
    }

private:
    friend class Scene;
    friend class TemplateBuilder;
    friend SceneObject& Instantiate(const SceneObject& original, SceneObject* parent);

    static SceneObject& Create(std::string name, SceneObject* parent, const ComponentType& placement);
    /// Puts an object from outside the scene into it, and wakes it.
    static SceneObject& Enter(std::unique_ptr<SceneObject> object, SceneObject* parent);

    template <class T>
    void AppendComponents(std::vector<T*>& found) const {
        for (const auto& component : m_Components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    Component& Attach(const ComponentType& type);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    /// Takes this object from its parent, or from the top of the scene.
    std::unique_ptr<SceneObject> Detach();
    Children& siblings() const;
    /// Brings activeInHierarchy up to date from here down, then tells the components.
    void RefreshActive();
    void SpreadActive(bool active, std::vector<Component*>& affected);
    std::unique_ptr<SceneObject> CopyStructure(CopyMap& copies) const;
    void CopyFieldsTo(SceneObject& copy, const CopyMap& copies) const;

    std::string m_Name;
    std::string m_Tag;
    SceneObject* m_Parent = nullptr;
    Children m_Children;
    Components m_Components;
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    /// Whether this object is one of Scene::roots.
    bool m_IsRoot = false;
    bool m_KeptAcrossScenes = false;
    bool m_Retired = false;
};

/// Copies an object and all below it, with the same name and local placement, and wakes the copy. Only described
/// fields are copied; handles into the copied tree lead into the copy.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

/// Destroys at the end of this frame, or of the first frame after `delay` seconds of game time. Null is ignored.
void Destroy(SceneObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);
/// Runs the last hooks and turns all handles null now. The memory lasts to the end of the frame, so code that is
/// running inside the object may finish.
void DestroyNow(SceneObject* object);
void DestroyNow(Component* component);

Transform& Component::transform() const {
    return m_Object->transform();
}

template <class T>
T* Component::GetComponent() const {
    return m_Object->GetComponent<T>();
}

}  // namespace Zeb::Engine
