#include "save/AutoSaver.h"

#include "core/events/EventSystem.h"
#include "core/time/Timer.h"

namespace Zeb {

void AutoSaver::SetEnabled(bool enabled) {
    if (m_AutoSave == enabled) {
        return;
    }
    m_AutoSave = enabled;

    // The second of the two pause events, so that what others store on the first one is saved too.
    constexpr auto PAUSE = EngineEventID::OnAfterApplicationPauseChange;
    constexpr auto QUIT = EngineEventID::OnApplicationQuit;
    if (enabled) {
        EventSystem::S()->Register(PAUSE, Bind(this, &AutoSaver::OnAutoSaveChecker));
        EventSystem::S()->Register(QUIT, Bind(this, &AutoSaver::OnApplicationQuit));
        m_AutoSaveTimer =
            Timer::S()->Post2Really(Bind(this, &AutoSaver::OnAutoSaveTimer), PERIOD_SECONDS, Timer::FOREVER);
    } else {
        EventSystem::S()->UnRegister(PAUSE, Bind(this, &AutoSaver::OnAutoSaveChecker));
        EventSystem::S()->UnRegister(QUIT, Bind(this, &AutoSaver::OnApplicationQuit));
        Timer::Cancel(m_AutoSaveTimer);
        m_AutoSaveTimer = -1;
    }
}

void AutoSaver::OnAutoSaveTimer(int /*tick*/) {
    m_Save();
}

void AutoSaver::OnAutoSaveChecker(int /*key*/, const EventArgs& args) {
    const bool paused = args.GetOr(0, false);
    if (paused) {
        m_Save();
    }
}

void AutoSaver::OnApplicationQuit(int /*key*/, const EventArgs& /*args*/) {
    m_Save();
}

}  // namespace Zeb
