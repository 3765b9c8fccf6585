/*
 * Hands an entity to the Enter, Execute and Exit hooks of its states. Changing the current state
 * exits the old one, keeps it as the previous state, enters the new one and then calls the virtual
 * change hooks. States are passed in directly or looked up by key in the shared factory, and
 * without a factory each lookup gives null. UpdateState is the step to call regularly, and it does
 * nothing while the running flag is off.
 */
#pragma once

#include <memory>
#include <utility>

#include "core/log/Log.h"
#include "core/toolkit/fsm/FSMStateFactory.h"

namespace Zeb {

/// Drives an entity through states; an optional global state runs beside the current one.
///
/// A state may leave itself from within its own hook, so the machine always calls it through a copy of its pointer.
template <class T>
class FSMStateMachine {
public:
    using State = FSMStatePtr<T>;
    using StateFactory = std::shared_ptr<FSMStateFactory<T>>;

    explicit FSMStateMachine(T entity) : m_Entity(std::move(entity)) {}
    virtual ~FSMStateMachine() = default;

    State currentState() const { return m_CurrentState; }
    State previousState() const { return m_PreviousState; }
    State globalState() const { return m_GlobalState; }
    const StateFactory& stateFactory() const { return m_StateFactory; }
    void setStateFactory(StateFactory factory) { m_StateFactory = std::move(factory); }
    bool isRunning() const { return m_IsRunning; }
    void setIsRunning(bool running) { m_IsRunning = running; }

    virtual void SendMsg(int /*key*/, const EventArgs& /*args*/) {}

    /// Forgets every state without exiting it.
    void ResetStateMachine(T entity, StateFactory factory) {
        m_Entity = std::move(entity);
        m_StateFactory = std::move(factory);
        // No change hook is called here, and the running flag keeps its value.
        m_CurrentState = m_PreviousState = m_GlobalState = nullptr;
    }

    void SetCurrentState(State state) {
        if (state == m_CurrentState) {
            Log::i("Change To SameState!");
            return;
        }
        if (const State old = currentState()) {
            old->Exit(m_Entity);
            // Only a real state is remembered: going from A to null and then to B leaves A as the
            // previous state.
            m_PreviousState = old;
        }
        // Stored before Enter runs, so that a change made from within Enter finds this state as
        // the one to leave.
        m_CurrentState = state;
        if (state) state->Enter(m_Entity);
        OnCurrentStateChange();
        OnPreviousStateChange();
    }

    /// Setting the same state again exits and re-enters it.
    void SetGlobalState(State state) {
        if (const State old = globalState()) old->Exit(m_Entity);
        m_GlobalState = state;
        if (state) state->Enter(m_Entity);
        OnGlobalStateChange();
    }

    // The state being left becomes the previous one, so two calls in a row swap back. With no
    // previous state, the current one is exited and none takes its place.
    void RevertToPreviousState() { SetCurrentState(m_PreviousState); }

    void SetCurrentStateByID(auto key, bool forceCreate = false) {
        if (const State state = GetStateFromFactory(key, forceCreate)) {
            SetCurrentState(state);
        } else {
            Log::w("Not Find State By ID:{0}", key);
        }
    }

    void SetGlobalStateByID(auto key, bool forceCreate = false) {
        // An unknown key leaves the global state as it is, and nothing is logged.
        if (const State state = GetStateFromFactory(key, forceCreate)) SetGlobalState(state);
    }

    State GetStateFromFactory(auto key, bool forceCreate = false) {
        return m_StateFactory ? m_StateFactory->GetState(key, forceCreate) : nullptr;
    }

    void UpdateState(float dt) {
        if (!m_IsRunning) return;
        if (const State state = globalState()) state->Execute(m_Entity, dt);
        // Read only after the global state has executed, so a change made there already counts in
        // this step.
        if (const State state = currentState()) state->Execute(m_Entity, dt);
    }

protected:
    const T& entity() const { return m_Entity; }

    virtual void OnGlobalStateChange() {}
    virtual void OnCurrentStateChange() {}
    virtual void OnPreviousStateChange() {}

private:
    T m_Entity;
    State m_CurrentState;
    State m_PreviousState;
    State m_GlobalState;
    StateFactory m_StateFactory;
    bool m_IsRunning = true;
};

}  // namespace Zeb
