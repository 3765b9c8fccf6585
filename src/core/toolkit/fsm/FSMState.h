#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/events/EventArgs.h"
#include "engine/system/Names.h"

namespace Zeb {

/// One state of an entity. `T` is how the entity is passed around: a pointer or a handle.
template <class T>
class FSMState {
public:
    virtual ~FSMState() = default;

    virtual std::string stateName() const { return ClassName(typeid(*this)); }
    virtual void Enter(T /*entity*/) {}
    virtual void Execute(T /*entity*/, float /*dt*/) {}
    virtual void Exit(T /*entity*/) {}
    virtual void OnMsg(T /*entity*/, int /*key*/, const EventArgs& /*args*/) {}
};

/// A state is shared between a factory's cache and the machines that are in it.
template <class T>
using FSMStatePtr = std::shared_ptr<FSMState<T>>;

/// Names the two ends of a change of state.
template <class T>
class FSMStateTransition {
public:
    FSMStateTransition(std::string sourceStateName, std::string targetStateName)
        : m_SourceStateName(std::move(sourceStateName)), m_TargetStateName(std::move(targetStateName)) {}

    const std::string& sourceStateName() const { return m_SourceStateName; }
    const std::string& targetStateName() const { return m_TargetStateName; }

private:
    std::string m_SourceStateName;
    std::string m_TargetStateName;
};

}  // namespace Zeb
