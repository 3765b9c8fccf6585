#include "ui/common/LogoPanel.h"

#include "core/time/Timer.h"
#include "ui/tween/TweenHelper.h"

namespace Zeb {

void LogoPanel::Describe(Fields<LogoPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Add("m_ShowTime", &LogoPanel::m_ShowTime);
    fields.Add("m_LoadingText", &LogoPanel::m_LoadingText);
}

void LogoPanel::OnPanelOpen(const EventArgs& args) {
    if (!args.empty()) m_Listener = args.GetOr<Run<>>(0, nullptr);
    if (m_TimeID > 0) Timer::Cancel(m_TimeID);
    TweenHelper::DoText(m_LoadingText, "...  ", m_ShowTime);
    m_TimeID = Timer::S()->Post2Really(Bind(this, &LogoPanel::OnTimeReach), m_ShowTime);
}

void LogoPanel::OnTimeReach() {
    m_TimeID = -1;
    std::exchange(m_Listener, nullptr)();
}

}  // namespace Zeb
