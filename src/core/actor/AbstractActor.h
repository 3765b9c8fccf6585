#pragma once

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "core/actor/AbstractCom.h"

namespace Zeb {

class EventSystem;

/// A scene component that carries at most one component of each class, and takes them through their life from the
/// last added to the first. One that is added late catches up before `AddCom` returns.
class AbstractActor : public Component {
public:
    /// A second component of one class is returned too, but the actor warns and never wakes it.
    template <std::derived_from<AbstractCom> T>
    T* AddCom() {
        auto owned = std::make_unique<T>();
        T* com = owned.get();
        AddCom(std::move(owned));
        return com;
    }

    template <std::derived_from<AbstractMonoCom> T>
    T* AddMonoCom() {
        T* com = &object().AddComponent<T>();
        AddCom(com);
        return com;
    }

    void AddCom(std::unique_ptr<AbstractCom> com);
    void AddCom(AbstractMonoCom* com);

    /// The component of exactly that class, or null.
    ICom* GetCom(const std::type_info& type) const;

    /// The last added component that is, or derives from, `T`; else null.
    template <class T>
    T* GetCom() const {
        return dynamic_cast<T*>(FindLast([](ICom& com) { return dynamic_cast<T*>(&com) != nullptr; }));
    }

    void RemoveCom(ICom* com);

    template <class T>
    void RemoveCom() {
        RemoveCom(dynamic_cast<ICom*>(GetCom<T>()));
    }

    /// The action may add and remove components.
    void ProcessAllCom(const std::function<void(ICom&)>& action);

    /// A bus of the actor's own.
    EventSystem* eventSystem();

    /// One step of a component's life, taken by hand.
    void AwakeCom(ICom& com) { com.AwakeCom(this); }
    static void StartCom(ICom& com) { com.OnComStart(); }
    static void DestroyCom(ICom& com) { com.DestroyCom(); }

protected:
    virtual void OnActorAwake() {}
    virtual void OnActorStart() {}
    virtual void OnActorDestroy() {}
    virtual void OnAddCom(ICom& /*com*/) {}
    virtual void OnRemoveCom(ICom& /*com*/) {}

private:
    /// The engine may destroy a scene component without telling its actor, hence the handle.
    struct Entry {
        ICom* com;
        Handle<Trackable> alive;
    };

    void Awake() final;
    void Start() final;
    void Update() final;
    void LateUpdate() final;
    void OnDestroy() final;

    void Enlist(ICom& com, Trackable& alive);
    bool Holds(const ICom* com) const;
    ICom* FindLast(const std::function<bool(ICom&)>& matches) const;
    void UpdatePlainComs(void (ICom::*hook)(float));

    bool m_HasAwake = false;
    bool m_HasStart = false;
    std::vector<Entry> m_ComponentList;
    /// By ascending order.
    std::vector<Handle<AbstractCom>> m_UpdateComList;
    /// A copy of that list for the walk under way, kept for its room.
    std::vector<Handle<AbstractCom>> m_UpdateWalk;
    /// Refused and removed ones too: the first were handed to a caller, the second may be removing themselves.
    std::vector<std::unique_ptr<AbstractCom>> m_PlainComs;
    EventSystem* m_EventSystem = nullptr;
};

}  // namespace Zeb
