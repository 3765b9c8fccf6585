/*
 * Checks the order in which a command sequence starts its commands and reports its end. Each
 * command appends its letter to a shared trace, so the trace shows who has started at any moment.
 * Tests end the waiting commands by letter through Finish.
 */
#include <map>

#include <gtest/gtest.h>

#include "core/toolkit/commands/CommandSequence.h"

namespace Zeb {
namespace {

/// Commands write their letter when they start; a lower-case one ends at once. The sequence's end writes ".".
class CommandSequenceTest : public testing::Test {
protected:
    struct Command final : CommandNode {
        Command(char name, std::string& trace) : name(name), trace(trace) {}
        void Start() override {
            trace += name;
            // Lower-case letters follow the upper-case ones in ASCII, so this comparison picks the
            // instant commands.
            if (name >= 'a') FinishCommand();
        }
        char name;
        std::string& trace;
    };

    CommandSequenceTest() {
        m_Sequence.SetCommandNodeEventListener([this](CommandNode&) { m_Trace += '.'; });
    }

    std::unique_ptr<CommandNode> Make(char name) {
        auto command = std::make_unique<Command>(name, m_Trace);
        // Ownership moves to the sequence, so the map keeps a plain pointer that is valid only
        // while the sequence holds the command.
        m_Commands[name] = command.get();
        return command;
    }

    std::string Finish(char name) {
        m_Commands.at(name)->FinishCommand();
        return m_Trace;
    }

    // Declared before the sequence and so destroyed after it, because the commands refer to this
    // string.
    std::string m_Trace;
    std::map<char, CommandNode*> m_Commands;
    CommandSequence m_Sequence;
};

TEST_F(CommandSequenceTest, JoinedCommandsRunTogetherAndHoldUpTheNext) {
    m_Sequence.Append(Make('A')).Append(Make('B')).Join(Make('C')).Join(Make('d')).Append(Make('E')).Start();
    EXPECT_EQ(m_Trace, "A");
    // Finishing A starts B together with the joined C and d. E has to wait for both B and C, in
    // whichever order they end.
    EXPECT_EQ(Finish('A'), "ABCd");
    EXPECT_EQ(Finish('C'), "ABCd");
    EXPECT_EQ(Finish('B'), "ABCdE");
    EXPECT_EQ(Finish('E'), "ABCdE.");
}

TEST_F(CommandSequenceTest, NothingWaitsForEmptyOrInstantCommands) {
    m_Sequence.Start();
    m_Sequence.Join(Make('a')).Join(Make('b')).Append(std::make_unique<CommandGroup>()).Append(Make('c')).Start();
    // The first dot comes from starting the sequence while it was empty.
    EXPECT_EQ(m_Trace, ".abc.");
}

}  // namespace
}  // namespace Zeb
