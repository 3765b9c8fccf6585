#pragma once

#include "engine/widgets/text/Text.h"
#include "ui/panels/AbstractPanel.h"

namespace Zeb {

/// The first screen, shown while the game starts. Its open argument, a `Run<>`, is called when its time is up.
class LogoPanel final : public AbstractPanel {
public:
    static void Describe(Fields<LogoPanel>& fields);

private:
    void OnUIInit() override;
    void OnPanelOpen(const EventArgs& args) override;
    void OnTimeReach();

    /// Seconds of real time.
    float m_ShowTime = 3;
    /// The word before the dots.
    Handle<Text> m_LoadingLabel;
    /// The dots, which count the time.
    Handle<Text> m_LoadingText;
    Run<> m_Listener;
    int m_TimeID = 0;
};

}  // namespace Zeb
