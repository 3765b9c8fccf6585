/*
 * Implements four commands that need no widget. Delay and audio start something that calls back
 * later, and keep its id so that OnFinish can cancel it; -1 means that nothing is pending. Pausing
 * lasts from OnStart to OnFinish and never ends the step itself, while opening a panel ends it
 * straight away.
 */
#include "tutorial/commands/PlainCommands.h"

#include "core/helpers/Helper.h"
#include "core/helpers/TextUtil.h"
#include "core/log/Log.h"
#include "core/time/Timer.h"
#include "resources/audio/AudioMgr.h"
#include "tutorial/directives/GuideEnums.h"
#include "ui/panels/UIMgr.h"

namespace Zeb {

void DelayCommand::SetParam(const GuideParams& params) {
    if (params.empty()) return;
    const std::string* seconds = params.Text(0);
    const auto delay = seconds ? TextUtil::TryParse<float>(*seconds) : std::nullopt;
    // A negative delay marks a bad parameter: "abc" and "-2" both give -1, and OnStart then posts
    // no timer. "0" is valid and still goes through the timer.
    m_Delay = delay && *delay >= 0 ? *delay : -1;
    if (m_Delay < 0) Log::e("DelayCommand needs its seconds as a number, and never ends its step without them.");
}

void DelayCommand::OnStart() {
    if (m_Timer > 0) Timer::Cancel(m_Timer);
    if (m_Delay < 0) return;
    m_Timer = Timer::S()->Post2Scale(Bind(this, &DelayCommand::OnTimer), m_Delay);
}

void DelayCommand::OnTimer() {
    // Forgotten before the step ends, because finishing may lead to OnFinish, which would
    // otherwise cancel a timer that has already fired.
    m_Timer = -1;
    FinishStep();
}

void DelayCommand::OnFinish(bool /*forceClean*/) {
    if (m_Timer > 0) Timer::Cancel(m_Timer);
    m_Timer = -1;
}

void PlayAudioCommand::SetParam(const GuideParams& params) {
    if (params.empty()) {
        Log::w("PlayAudioCommand Init With Invalid Param.");
        return;
    }
    if (const std::string* name = params.Text(0)) m_AudioName = *name;
    if (const std::string* finish = params.Text(1)) m_FinishStep = Helper::String2Bool(*finish);
}

void PlayAudioCommand::OnStart() {
    m_AudioID = AudioMgr::S()->PlaySound(m_AudioName, false, Bind(this, &PlayAudioCommand::OnSoundEnd));
}

void PlayAudioCommand::OnSoundEnd() {
    // The sound is over, so OnFinish must not stop it by its old id.
    m_AudioID = -1;
    if (m_FinishStep) FinishStep();
}

void PlayAudioCommand::OnFinish(bool /*forceClean*/) {
    if (m_AudioID > 0 && AudioMgr::Existing()) AudioMgr::S()->Stop(m_AudioID);
    m_AudioID = -1;
}

void EventPauseCommand::OnStart() {
    UIMgr::S()->setTopPanelHideMask(PanelHideMask::UnInteractive);
}

void EventPauseCommand::OnFinish(bool /*forceClean*/) {
    if (UIMgr::Existing()) UIMgr::S()->setTopPanelHideMask(PanelHideMask::None);
}

void OpenPanelCommand::SetParam(const GuideParams& params) {
    const std::string* type = params.Text(0);
    const std::string* value = params.Text(1);
    m_TypeName = type ? *type : "";
    m_EnumName = value ? *value : "";
    try {
        m_UIID = GuideEnums::ValueOf(m_TypeName, m_EnumName);
    } catch (const std::exception& error) {
        Log::e(error);
        // With -1 OnStart opens nothing but still ends the step, so a wrong name does not hold up
        // the guide.
        m_UIID = -1;
    }
}

void OpenPanelCommand::OnStart() {
    if (m_UIID >= 0) UIMgr::S()->OpenPanel(m_UIID);
    FinishStep();
}

}  // namespace Zeb
