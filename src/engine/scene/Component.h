#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/scene/Fields.h"
#include "engine/scene/Task.h"
#include "engine/system/Callback.h"
#include "engine/system/Handle.h"

namespace Zeb::Engine {

class Component;
class SceneObject;
class Transform;

/// What the engine knows of a component class: how to make one, and its fields.
struct ComponentType {
    const std::type_info& type;
    std::unique_ptr<Component> (*create)();
    const FieldList& fields;

    template <class T>
    static const ComponentType& Of() {
        static const ComponentType info{typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                                        FieldsOf<T>()};
        return info;
    }

    static void Register(const ComponentType& type);
    /// A registered class by its short name; null when there is none.
    static const ComponentType* Find(std::string_view name);
};

/// Makes component classes known by name, for templates.
template <class... Types>
void RegisterComponents() {
    (ComponentType::Register(ComponentType::Of<Types>()), ...);
}

/// The hooks that come every frame.
enum class FrameHook { FixedUpdate, Update, LateUpdate, Gui };
inline constexpr int FRAME_HOOK_COUNT = 4;

/// Base of all behaviour on a scene object. Its constructor does nothing in the scene: the component has no object
/// yet, its fields are not read yet, and it may belong to a template. Include SceneObject.h to use one.
class Component : public Trackable {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& object() const { return *m_Object; }
    inline Transform& transform() const;
    const ComponentType& componentType() const { return *m_Type; }

    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// True from just before OnEnable to just before OnDisable.
    bool isActiveAndEnabled() const { return m_Running; }

    template <class T>
    T* GetComponent() const;

    /// Runs the task up to its first wait. It stops for good when the object is deactivated or this is destroyed.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

    /// What the handle field of that name points to; nothing when the class has no such field.
    std::optional<std::vector<Trackable*>> FollowField(std::string_view name) const;

private:
    friend class Scene;
    friend class SceneObject;
    friend class TemplateBuilder;

    /// Once, when the object is first active, even if this component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first of the hooks that come every frame.
    virtual void Start() {}
    // A class that does not override one of these four is taken off that hook's list at its first visit.
    virtual void FixedUpdate() { Decline(FrameHook::FixedUpdate); }
    virtual void Update() { Decline(FrameHook::Update); }
    virtual void LateUpdate() { Decline(FrameHook::LateUpdate); }
    virtual void OnGUI() { Decline(FrameHook::Gui); }
    virtual void OnDisable() {}
    /// Only for a component that was woken.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    /// Calls whichever of Awake, OnEnable and OnDisable the flags now ask for.
    void Refresh();
    /// Calls OnDisable and OnDestroy as far as they are due.
    void Retire();
    void Decline(FrameHook hook);
    void* self() const { return const_cast<void*>(dynamic_cast<const void*>(this)); }

    static constexpr int UNLISTED = -1, DECLINED = -2;

    SceneObject* m_Object = nullptr;
    const ComponentType* m_Type = nullptr;
    /// Where this stands in each hook's list.
    std::array<int, FRAME_HOOK_COUNT> m_HookSlots{UNLISTED, UNLISTED, UNLISTED, UNLISTED};
    bool m_Enabled = true;
    bool m_Awake = false;
    bool m_Running = false;
    bool m_Started = false;
    bool m_Retired = false;
    bool m_HasTasks = false;
};

}  // namespace Zeb::Engine
