#pragma once

#include <string>

#include "tutorial/directives/Directives.h"

// The commands that wait, play a sound, hold the panels or open one.

namespace Zeb {

/// Ends the step after that many seconds of game time.
class DelayCommand final : public AbstractGuideCommand {
public:
    void SetParam(const GuideParams& params) override;

private:
    void OnStart() override;
    void OnFinish(bool forceClean) override;
    void OnTimer();

    int m_Timer = -1;
    float m_Delay = 0;
};

/// Plays a sound once and, when asked, ends the step when it has been heard.
class PlayAudioCommand final : public AbstractGuideCommand {
public:
    void SetParam(const GuideParams& params) override;

private:
    void OnStart() override;
    void OnFinish(bool forceClean) override;
    void OnSoundEnd();

    std::string m_AudioName;
    bool m_FinishStep = false;
    int m_AudioID = -1;
};

/// Keeps every panel from taking input while the step runs.
class EventPauseCommand final : public AbstractGuideCommand {
private:
    void OnStart() override;
    void OnFinish(bool forceClean) override;
};

/// Opens a panel, named by an enumeration's full type name and a value, and ends the step at once.
class OpenPanelCommand final : public AbstractGuideCommand {
public:
    void SetParam(const GuideParams& params) override;

private:
    void OnStart() override;

    std::string m_TypeName;
    std::string m_EnumName;
    int m_UIID = -1;
};

}  // namespace Zeb
