#pragma once

#include <memory>
#include <vector>

#include "tutorial/GuideTriggerHandler.h"

namespace Zeb {

class Guide;

/// One step of a guide. Its commands run while its triggers are ready, until one of them says that the step is done.
class GuideStep final : public GuideTriggerHandler {
public:
    GuideStep(Guide& guide, int stepID) : m_Guide(guide), m_GuideStepID(stepID) {}

    int stepID() const { return m_GuideStepID; }
    Guide& guide() const { return m_Guide; }

    void OnCommandFinish();
    void Finish();

private:
    Triggers GetTriggerArray() override;
    void OnAllTriggerEvent(bool ready) override;
    void ActiveSelf();
    void FinishCommands(bool forceClean);

    Guide& m_Guide;
    int m_GuideStepID;
    std::vector<std::unique_ptr<AbstractGuideCommand>> m_Commands;
    bool m_IsActive = false;
};

/// One guide of the tutorial. Once its triggers are ready it watches all its remaining steps, and ends with the last.
class Guide final : public GuideTriggerHandler {
public:
    explicit Guide(int guideID) : m_GuideId(guideID) {}

    int guideID() const { return m_GuideId; }
    bool IsStepFinish(int stepID) const { return stepID <= m_LastFinishStepID; }
    /// A step that finishes takes every lower one with it.
    void OnStepFinish(const GuideStep& step, bool forceFinishAllSteps);

private:
    bool CheckNeedJump() override;
    Triggers GetTriggerArray() override;
    void OnAllTriggerEvent(bool ready) override;
    void ActiveSelf();
    void TrackNextStep();
    void ClearSelf();
    void End();

    int m_GuideId;
    /// They last as long as the guide, since it may end from within one of them.
    std::vector<std::unique_ptr<GuideStep>> m_GuideSteps;
    bool m_IsActive = false;
    int m_LastFinishStepID = 0;
};

}  // namespace Zeb
