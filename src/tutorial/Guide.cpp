/*
 * Runs a guide and its steps. When a guide's triggers are ready it builds the steps still to be
 * done and tracks them; a step whose own triggers are ready starts its commands. A finished step
 * reports back to its guide, which moves its mark, has GuideMgr store the progress, and then
 * tracks the rest or ends. Calls can nest, so the active flags are checked again after calls that
 * may end a step or the guide.
 */
#include "tutorial/Guide.h"

#include "core/log/Log.h"
#include "services/analytics/DataAnalysisMgr.h"
#include "tables/game/TDGuideStepTable.h"
#include "tables/game/TDGuideTable.h"
#include "tutorial/GuideMgr.h"
#include "tutorial/directives/GuideConfigParamProcess.h"

namespace Zeb {

using GuideConfigParamProcess::LoadCommands;
using GuideConfigParamProcess::LoadTrigger;

namespace {

/// How far players get through the tutorial, step by step.
void ReportStep(std::string_view what, int stepID) {
    // Starting step 12 sends "Start_12".
    DataAnalysisMgr::S()->CustomEvent("Guide", Format("{0}_{1}", what, stepID));
}

}  // namespace

GuideTriggerHandler::Triggers GuideStep::GetTriggerArray() {
    const auto row = TDGuideStepTable::GetData(m_GuideStepID);
    return row ? LoadTrigger(row->trigger, row->commonParam) : Triggers();
}

void GuideStep::OnAllTriggerEvent(bool ready) {
    if (ready && !m_IsActive) {
        ActiveSelf();
    } else if (!ready && m_IsActive) {
        // Losing readiness cleans up the commands but does not finish the step, which can start
        // again later.
        FinishCommands(true);
    }
}

void GuideStep::ActiveSelf() {
    const auto row = TDGuideStepTable::GetData(m_GuideStepID);
    // A requireStepId of 0 or less means that the step waits for no other.
    if (!row || (row->requireStepId > 0 && !m_Guide.IsStepFinish(row->requireStepId))) return;
    // Built once and kept, so a step that starts again reuses its commands.
    if (m_Commands.empty()) m_Commands = LoadCommands(row->command, row->commonParam);
    if (m_Commands.empty()) return;

    Log::i("#GuideStep Start:{0}", m_GuideStepID);
    ReportStep("Start", m_GuideStepID);
    // Set before the loop, which would otherwise stop at its first check.
    m_IsActive = true;
    for (const auto& command : m_Commands) {
        // A command started after the step has ended would never be finished.
        if (!m_IsActive) return;
        command->setGuideStep(this);
        command->Start();
    }
}

void GuideStep::FinishCommands(bool forceClean) {
    // Lowered first, so that a call to Finish from within a command does not finish them all
    // again.
    m_IsActive = false;
    for (const auto& command : m_Commands) command->Finish(forceClean);
}

void GuideStep::OnCommandFinish() {
    m_Guide.OnStepFinish(*this, false);
}

void GuideStep::Finish() {
    StopTrack();
    if (!m_IsActive) return;
    FinishCommands(false);
    ReportStep("Finish", m_GuideStepID);
    Log::i("#GuideStep Finish:{0}", m_GuideStepID);
}

bool Guide::CheckNeedJump() {
    const auto row = TDGuideTable::GetData(m_GuideId);
    return !row || AreAllReady(LoadTrigger(row->jumpTrigger, row->commonParam));
}

GuideTriggerHandler::Triggers Guide::GetTriggerArray() {
    const auto row = TDGuideTable::GetData(m_GuideId);
    return row ? LoadTrigger(row->trigger, row->commonParam) : Triggers();
}

void Guide::OnAllTriggerEvent(bool ready) {
    if (ready && !m_IsActive) ActiveSelf();
}

void Guide::ActiveSelf() {
    m_IsActive = true;
    m_LastFinishStepID = GuideMgr::GetGuideLastStep(m_GuideId);
    for (const auto& row : TDGuideStepTable::GetDataAsGuideID(m_GuideId)) {
        // With a resume point of 4 and steps 3 to 6, only 5 and 6 are built.
        if (!IsStepFinish(row->id)) m_GuideSteps.push_back(std::make_unique<GuideStep>(*this, row->id));
    }
    // The game was stopped between the guide's last resume point and its end.
    if (m_GuideSteps.empty()) return End();
    Log::i("#Guide Start:{0}", m_GuideId);
    TrackNextStep();
}

void Guide::TrackNextStep() {
    for (const auto& step : m_GuideSteps) {
        if (!m_IsActive) return;
        if (IsStepFinish(step->stepID())) {
            step->Finish();
        } else {
            step->StartTrack();
        }
    }
}

void Guide::OnStepFinish(const GuideStep& step, bool forceFinishAllSteps) {
    if (!m_IsActive) return;
    if (!IsStepFinish(step.stepID())) {
        m_LastFinishStepID = step.stepID();
        GuideMgr::FinishStep(step);
    }
    const auto lastStep = TDGuideStepTable::GetGuideLastStep(m_GuideId);
    // If the last step is 7, finishing 5 tracks the rest, and finishing 7 ends the guide.
    if (lastStep && lastStep->id != m_LastFinishStepID && !forceFinishAllSteps) {
        TrackNextStep();
    } else {
        End();
    }
}

void Guide::ClearSelf() {
    StopTrack();
    // Lowered before the steps finish, so OnStepFinish ignores what they report from here on.
    m_IsActive = false;
    for (const auto& step : m_GuideSteps) step->Finish();
}

void Guide::End() {
    ClearSelf();
    // The manager moves a tracked guide to its list of ended ones instead of destroying it, so
    // m_GuideId can still be read below.
    GuideMgr::S()->FinishGuide(*this);
    Log::i("#Guide Finish:{0}", m_GuideId);
}

}  // namespace Zeb
