#pragma once

#include "core/Prelude.h"
#include "engine/scene/SceneObject.h"

namespace Zeb {

class AbstractActor;

/// An actor updates its components from the highest order to the lowest.
struct ComOrderDefine {
    static constexpr int FIRST = 0;
    static constexpr int DEFAULT = 100;
    static constexpr int LAST = 9999;
};

/// A part of an actor, which wakes, starts and destroys it in a fixed order.
class ICom {
public:
    virtual ~ICom() = default;

    /// Null before the component is woken and after it is destroyed.
    AbstractActor* actor() const { return m_Actor; }
    virtual int comOrder() const { return ComOrderDefine::DEFAULT; }

    void AwakeCom(AbstractActor* actor);
    virtual void OnComStart() {}
    void OnComEnable() {}
    /// `dt` is the frame's game time, in seconds.
    virtual void OnComUpdate(float /*dt*/) {}
    virtual void OnComLateUpdate(float /*dt*/) {}
    void OnComDisable() {}
    virtual void DestroyCom();

protected:
    virtual void OnActorBind(AbstractActor* /*actor*/) {}
    virtual void OnComAwake() {}
    virtual void OnComDestroy() {}

private:
    AbstractActor* m_Actor = nullptr;
};

/// A plain component: its actor owns it and gives it its frame calls.
class AbstractCom : public ICom, public Trackable {
public:
    void DestroyCom() final;
};

/// A component on the actor's scene object, which gets its frame calls from the engine.
class AbstractMonoCom : public Component, public ICom {
public:
    /// Both throw `std::logic_error`.
    void OnComUpdate(float dt) final;
    void OnComLateUpdate(float dt) final;
    void DestroyCom() final;
};

/// Marks a component that an `AbstractModuleMgr` also finds by its class name.
class IModule {
public:
    virtual ~IModule() = default;
};

class AbstractModule : public AbstractCom, public IModule {};
class AbstractMonoModule : public AbstractMonoCom, public IModule {};

}  // namespace Zeb
