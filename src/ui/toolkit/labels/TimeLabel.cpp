/*
 * Moves a count of seconds by one at each call of ShowTime(), whether the timer, Awake() or
 * SetTime() makes it. While the label is not running or has no text, the count stands still.
 */
#include "ui/toolkit/labels/TimeLabel.h"

#include "core/time/Timer.h"
#include "tables/language/DateFormatHelper.h"

namespace Zeb {

void TimeLabel::Describe(Fields<TimeLabel>& fields) {
    fields.Add("m_TimeLabel", &TimeLabel::m_TimeLabel);
    fields.Add("m_ZeroPretect", &TimeLabel::m_ZeroPretect);
    fields.Add("m_TimeMode", &TimeLabel::m_TimeMode);
    fields.Add("m_IsRunning", &TimeLabel::m_IsRunning);
}

void TimeLabel::Awake() {
    if (!m_TimeLabel) m_TimeLabel = GetComponent<Text>();
    // Bound to this component, the timer ends with it.
    Timer::S()->Post2Scale(Bind(this, &TimeLabel::ShowTime), 1, Timer::FOREVER);
    ShowTime();
}

void TimeLabel::SetTime(int seconds) {
    if (std::exchange(m_Time, seconds) != seconds) m_HasTimeReach = false;
    ShowTime();
}

void TimeLabel::ShowTime() {
    if (!m_IsRunning || !m_TimeLabel) return;
    m_Time += m_TimeMode == TimeMode::CoundDown ? -1 : 1;
    // Only the shown value is held at zero; m_Time goes on below it, as the check for the end
    // needs.
    const int shown = m_ZeroPretect ? std::max(m_Time, 0) : m_Time;
    m_TimeLabel->SetText(CustomFormater ? CustomFormater(shown) : DateFormatHelper::FormatMaxUnitTimeOutTwo(shown));
    // Counting down, SetTime(2) shows 1, then 0, and the tick that makes -1 reports. With no
    // listener the flag stays unset, so one added later is still told.
    if (m_Time < 0 && OnTimeReach && !std::exchange(m_HasTimeReach, true)) OnTimeReach();
}

}  // namespace Zeb
