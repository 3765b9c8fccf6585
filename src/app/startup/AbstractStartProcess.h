#pragma once

#include <exception>

#include "app/startup/ExecuteNode.h"
#include "core/actor/AbstractCom.h"

namespace Zeb {

/// Tells the player in one line why the game cannot begin, and ends it with a failure: it could only wait for ever
/// behind its logo.
void AbandonStartUp(const std::exception& error);

/// A module that runs its nodes once, tells its listener and removes itself. A node that throws ends the game.
class AbstractStartProcess : public AbstractMonoModule {
public:
    void SetFinishListener(Run<> listener) { m_OnProcessFinish = std::move(listener); }
    void Append(std::unique_ptr<ExecuteNode> node);

    /// Null before the first node is appended and after the end.
    ExecuteNodeContainer* executeContainer() const { return m_ExecuteContainer.get(); }
    float totalSchedule() const { return m_ExecuteContainer ? m_ExecuteContainer->totalSchedule() : 0; }

protected:
    /// Where a process appends its nodes.
    virtual void InitExechuteContainer() {}
    virtual void OnAllExecuteNodeEnd();

private:
    void OnComAwake() override { InitExechuteContainer(); }
    void OnComStart() override;
    void Update() override { Advance(&ExecuteNodeContainer::Update); }
    void Advance(void (ExecuteNodeContainer::*step)());

    std::unique_ptr<ExecuteNodeContainer> m_ExecuteContainer;
    Run<> m_OnProcessFinish;
};

}  // namespace Zeb
