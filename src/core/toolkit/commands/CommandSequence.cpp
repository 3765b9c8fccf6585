/*
 * Chains commands through their end listeners: a group counts down as its commands end, and a
 * sequence starts the next command when one ends. A command may end inside its own `Start`, so
 * counts and listeners are in place before that call.
 */
#include "core/toolkit/commands/CommandSequence.h"

#include <typeinfo>

namespace Zeb {

void CommandNode::FinishCommand() {
    // A copy, since the listener may replace itself or destroy this command.
    if (const CommandNodeEvent listener = m_OnCommandComplate) listener(*this);
}

void CommandGroup::Add(std::unique_ptr<CommandNode> command) {
    m_GuideCommandList.push_back(std::move(command));
}

void CommandGroup::Start() {
    // A local, so that the loop can end without touching the group, which its own listener may
    // have destroyed by then.
    const size_t count = m_GuideCommandList.size();
    // Set in full before the first start, or a command that ends at once would finish the group
    // early.
    m_ComplateCommandCount = count;
    if (count == 0) FinishCommand();
    for (size_t i = 0; i < count; ++i) {
        CommandNode& command = *m_GuideCommandList[i];
        command.SetCommandNodeEventListener(std::bind_front(&CommandGroup::OnSubCommondComplate, this));
        command.Start();
    }
}

void CommandGroup::OnSubCommondComplate(CommandNode& /*command*/) {
    if (--m_ComplateCommandCount == 0) FinishCommand();
}

CommandSequence& CommandSequence::Append(std::unique_ptr<CommandNode> command) {
    command->SetCommandNodeEventListener(std::bind_front(&CommandSequence::OnSubCommondComplate, this));
    if (!m_Commands.empty()) m_Commands.back()->setNextCommand(command.get());
    m_Commands.push_back(std::move(command));
    return *this;
}

CommandSequence& CommandSequence::Join(std::unique_ptr<CommandNode> command) {
    TailAsGroup().Add(std::move(command));
    return *this;
}

// Appending A and B and then joining C gives A followed by a group of B and C.
CommandGroup& CommandSequence::TailAsGroup() {
    auto group = std::make_unique<CommandGroup>();
    if (!m_Commands.empty()) {
        // A class derived from the group has rules of its own, so it is wrapped like any other command.
        CommandNode& tail = *m_Commands.back();
        if (typeid(tail) == typeid(CommandGroup)) return static_cast<CommandGroup&>(tail);

        tail.SetCommandNodeEventListener(nullptr);
        group->Add(std::move(m_Commands.back()));
        m_Commands.pop_back();
    }
    // The command before the old tail still points at that tail until `Append` links it to the
    // group.
    Append(std::move(group));
    return static_cast<CommandGroup&>(*m_Commands.back());
}

void CommandSequence::Start() {
    StartOrFinish(m_Commands.empty() ? nullptr : m_Commands.front().get());
}

void CommandSequence::OnSubCommondComplate(CommandNode& command) {
    StartOrFinish(command.nextCommand());
}

void CommandSequence::StartOrFinish(CommandNode* command) {
    if (command) {
        command->Start();
    } else {
        FinishCommand();
    }
}

}  // namespace Zeb
