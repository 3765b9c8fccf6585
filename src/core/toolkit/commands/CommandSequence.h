#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Zeb {

/// A piece of work that may take many frames, and reports its own end.
class CommandNode {
public:
    using CommandNodeEvent = std::function<void(CommandNode&)>;

    CommandNode() = default;
    CommandNode(const CommandNode&) = delete;
    CommandNode& operator=(const CommandNode&) = delete;
    virtual ~CommandNode() = default;

    virtual void Start() {}
    /// A command calls this when its work is done.
    virtual void FinishCommand();

    void SetCommandNodeEventListener(CommandNodeEvent listener) { m_OnCommandComplate = std::move(listener); }
    CommandNode* nextCommand() const { return m_NextCommand; }
    void setNextCommand(CommandNode* command) { m_NextCommand = command; }

private:
    CommandNodeEvent m_OnCommandComplate;
    CommandNode* m_NextCommand = nullptr;
};

/// Starts all its commands at once and ends when the last of them has.
class CommandGroup : public CommandNode {
public:
    void Add(std::unique_ptr<CommandNode> command);
    void Start() override;

private:
    void OnSubCommondComplate(CommandNode& command);

    std::vector<std::unique_ptr<CommandNode>> m_GuideCommandList;
    size_t m_ComplateCommandCount = 0;
};

/// Runs its commands one after another.
class CommandSequence : public CommandNode {
public:
    CommandSequence& Append(std::unique_ptr<CommandNode> command);
    /// Makes the command run together with the last one.
    CommandSequence& Join(std::unique_ptr<CommandNode> command);
    void Start() override;

private:
    CommandGroup& TailAsGroup();
    void StartOrFinish(CommandNode* command);
    void OnSubCommondComplate(CommandNode& command);

    std::vector<std::unique_ptr<CommandNode>> m_Commands;
};

}  // namespace Zeb
