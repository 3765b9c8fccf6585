/*
 * Counts by adding a part of the whole difference each frame, sized by that frame's length, and
 * shows the exact target once the time is up, whatever the parts came to.
 */
#include "ui/toolkit/labels/NumberUpdateAnim.h"

#include "engine/system/Clock.h"

namespace Zeb {
namespace {

constexpr float MOST_STEPS = 1e9F;

}  // namespace

void NumberUpdateAnim::Describe(Fields<NumberUpdateAnim>& fields) {
    fields.Add("m_ShowNumberLabel", &NumberUpdateAnim::m_ShowNumberLabel);
    fields.Add("m_Unit", &NumberUpdateAnim::m_Unit);
}

void NumberUpdateAnim::Awake() {
    if (!m_ShowNumberLabel) m_ShowNumberLabel = GetComponent<Text>();
}

void NumberUpdateAnim::InitLabel(const BigInteger& number, std::string unit) {
    m_Unit = std::move(unit);
    Show(number);
}

void NumberUpdateAnim::SetTargetValue(const BigInteger& number, float duration) {
    // Even a target that the count is just passing replaces the old one.
    m_TargetNumber = number;
    // A count under way keeps its pace and end time: sent from 0 to 100 and then retargeted to
    // 500, it climbs towards 100 and ends with a jump to 500.
    if (m_IsChange || number == m_Number) return;
    m_Duration = duration;
    m_Passtime = 0;
    m_StepValue = number - m_Number;
    m_IsChange = true;
}

void NumberUpdateAnim::Update() {
    const float seconds = Clock::deltaTime();
    if (!m_IsChange || seconds <= 0) return;
    m_Passtime += seconds;
    m_IsChange = m_Passtime < m_Duration;
    if (!m_IsChange) return Show(m_TargetNumber);
    // A count of 100 over 1 second adds 25 in a frame of 0.25 seconds. The divisor is at least 1,
    // since a frame as long as the duration has already ended the count above, and the cap keeps
    // it within an int.
    const auto stepCount = static_cast<int>(std::min(m_Duration / seconds, MOST_STEPS));
    Show(m_Number + m_StepValue / stepCount);
}

void NumberUpdateAnim::Show(const BigInteger& number) {
    m_Number = number;
    m_ShowNumberLabel->SetText(m_Unit + m_Number.ToString());
}

}  // namespace Zeb
