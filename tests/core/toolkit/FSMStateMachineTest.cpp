/*
 * Checks the order in which a state machine enters, runs and leaves its states, and how its
 * factory creates or reuses them. The machine's entity is a string: states add +name on entering,
 * -name on leaving and the bare name when run, so one comparison covers a whole history. Warnings
 * and errors are read from the captured log.
 */
#include <gtest/gtest.h>

#include "core/toolkit/fsm/FSMStateMachine.h"
#include "support/Testing.h"

namespace Zeb {
namespace {

/// The entity is a text, to which the states add what happens to them.
using Trace = std::string*;

struct TracingState final : FSMState<Trace> {
    explicit TracingState(std::string name) : name(std::move(name)) {}
    void Enter(Trace trace) override { *trace += "+" + name; }
    void Execute(Trace trace, float /*dt*/) override { *trace += name; }
    void Exit(Trace trace) override { *trace += "-" + name; }
    std::string name;
};

struct Machine final : FSMStateMachine<Trace> {
    using FSMStateMachine::FSMStateMachine;
    // The space marks the end of a completed change, which shows in the trace that a rejected one
    // did not get this far.
    void OnCurrentStateChange() override { *entity() += " "; }
};

// States are looked up by the number behind the key, so A is also 0, and the log names Unknown as
// 3.
enum class Key { A, B, Global, Unknown };

auto MakeFactory(bool alwaysCreate) {
    auto factory = std::make_shared<FSMStateFactory<Trace>>(alwaysCreate);
    factory->RegisterCreator(Key::A, [] { return std::make_shared<TracingState>("A"); });
    factory->RegisterCreator(Key::B, [] { return std::make_shared<TracingState>("B"); });
    factory->RegisterCreator(Key::Global, [] { return std::make_shared<TracingState>("G"); });
    return factory;
}

TEST(FSMStateMachineTest, ChangesRevertsAndRunsStates) {
    const Testing::LogCapture log;
    std::string trace;
    Machine machine(&trace);
    machine.setStateFactory(MakeFactory(false));
    // The repeated A and the unknown key leave the current state alone. The trace therefore holds
    // only entering A, going to B, and the return to A.
    for (const Key key : {Key::A, Key::A, Key::B, Key::Unknown}) machine.SetCurrentStateByID(key);
    machine.RevertToPreviousState();
    EXPECT_EQ(std::exchange(trace, ""), "+A -A+B -B+A ");
    // The caching factory returns the same object each time, which makes comparing pointers
    // meaningful.
    EXPECT_EQ(machine.previousState(), machine.GetStateFromFactory(Key::B));
    EXPECT_EQ(machine.currentState()->stateName(), "TracingState");
    EXPECT_EQ(log.Count("Change To SameState!"), 1);
    EXPECT_TRUE(log.Has("Not Find State By ID:3"));

    machine.SetGlobalStateByID(Key::Global);
    // Unlike the current state, the global one may be set to itself and is then left and entered
    // again. No space follows, since this is no change of the current state.
    machine.SetGlobalStateByID(Key::Global);
    machine.UpdateState(1);
    machine.setIsRunning(false);
    machine.UpdateState(1);
    // An update runs the global state before the current one. The update after stopping adds
    // nothing.
    EXPECT_EQ(trace, "+G-G+GGA");
}

TEST(FSMStateMachineTest, TheFactoryCachesUnlessToldToCreateAndKeepsItsFirstCreator) {
    const Testing::LogCapture log;
    const auto caching = MakeFactory(false);
    // A second creator for the same key brings a warning and is ignored; otherwise the state below
    // would be null.
    caching->RegisterCreator(Key::A, [] { return nullptr; });
    EXPECT_EQ(log.lines(Severity::Warning).size(), 1U);
    const auto first = caching->GetState(Key::A);
    ASSERT_NE(first, nullptr);
    // Asking for a new state bypasses the cache without replacing what it holds, as the next check
    // shows.
    EXPECT_NE(caching->GetState(Key::A, true), first);
    EXPECT_EQ(caching->GetState(0), first);

    const auto creating = MakeFactory(true);
    EXPECT_NE(creating->GetState(Key::A), creating->GetState(Key::A));
    creating->UnRegisterCreator(Key::A);
    EXPECT_EQ(creating->GetState(Key::A), nullptr);
    EXPECT_TRUE(log.Has("Not Find State Creator For: 0"));

    FSMStateFactory<Trace> emptied(false);
    emptied.RegisterCreator(Key::B, [] { return std::make_shared<TracingState>("B"); });
    emptied.UnRegisterCreator(Key::B);
    EXPECT_EQ(emptied.GetState(Key::B), nullptr);
    EXPECT_EQ(FSMStateFactory<Trace>(false).GetState(Key::B), nullptr);
    // Both lookups of B above return null, yet just one message is logged.
    EXPECT_EQ(log.Count("Not Find State Creator For: 1"), 1);
}

}  // namespace
}  // namespace Zeb
