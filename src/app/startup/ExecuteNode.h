#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Run.h"

namespace Zeb {

/// One step of a start-up process.
class ExecuteNode {
public:
    virtual ~ExecuteNode() = default;

    /// This step's own progress, from 0 to 1.
    virtual float progress() const { return m_Progress; }
    virtual void setProgress(float progress) { m_Progress = progress; }
    virtual std::string tips() const { return m_Tips; }
    virtual void setTips(std::string tips) { m_Tips = std::move(tips); }
    bool isFinish() const { return m_IsFinish; }
    void setIsFinish(bool finished) { m_IsFinish = finished; }

    virtual void OnBegin() {}
    /// Once a frame, and at least once.
    virtual void OnExecute() {}
    virtual void OnEnd() {}

private:
    std::string m_Tips = "Default";
    float m_Progress = 0;
    bool m_IsFinish = false;
};

/// Runs nodes one after another, each for at least one frame.
class ExecuteNodeContainer {
public:
    Run<float> On_ExecuteScheduleEvent;
    Run<const std::string&> On_ExecuteTipsEvent;
    Run<> On_ExecuteContainerBeginEvent;
    Run<> On_ExecuteContainerEndEvent;

    void Append(std::unique_ptr<ExecuteNode> node);
    void Start();
    void Update();
    /// Ends the current node and begins the next, or ends the run.
    void MoveToNextUpdateFunc();

    /// The progress of the whole run, from 0 to 1.
    float totalSchedule() const { return m_TotalSchedule; }
    ExecuteNode* currentNode() const { return m_CurrentNode; }

private:
    std::vector<std::unique_ptr<ExecuteNode>> m_NodeList;
    int m_CurrentIndex = -1;
    ExecuteNode* m_CurrentNode = nullptr;
    float m_TotalSchedule = 0;
};

}  // namespace Zeb
