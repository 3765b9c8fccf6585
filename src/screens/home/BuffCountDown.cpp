/*
 * Runs one buff's clock: a text, a shrinking bar and a whole number of seconds for the save, all
 * driven by one timeline. InitCountDown announces the start and activates the object; Clear
 * announces the end and deactivates it, which frees the widget for another buff.
 */
#include "screens/home/BuffCountDown.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/animation/WidgetTweens.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/text/Text.h"
#include "ui/panels/AbstractPage.h"

namespace Zeb {

void BuffCountDown::Describe(Fields<BuffCountDown>& fields) {
    fields.Add("m_BuffImage", &BuffCountDown::m_BuffImage);
    fields.Add("m_BuffTimeText", &BuffCountDown::m_BuffTimeText);
    fields.Add("m_SliderImage", &BuffCountDown::m_SliderImage);
}

void BuffCountDown::InitCountDown(AbstractPage& panel, BuffType type, int seconds) {
    m_BuffType = type;
    // Needs m_BuffType to be set, as the type picks the event.
    Announce(true);
    m_BuffImage->SetSprite(panel.FindSprite(EnumName(type)));
    object().SetActive(true);
    m_SliderImage->SetFillAmount(static_cast<float>(seconds) / BUFF_COUNT_DOWN);
    DoCountDown(seconds);
}

void BuffCountDown::ResetCountDown(int seconds) {
    // No announcement here, for the buff is already on.
    m_SliderImage->SetFillAmount(1);
    DoCountDown(seconds);
}

void BuffCountDown::DoCountDown(int seconds) {
    // The old timeline would otherwise call Clear at its own end and cut the renewed buff short.
    m_CountDown.Kill();
    m_BuffTime = seconds;
    const auto length = static_cast<float>(seconds);
    ShowTime(length);
    m_CountDown = Tweens::NewTimeline()
                      .Then(Tweens::Between<float>(this, length, 0, length, [this](float left) { ShowTime(left); }))
                      .With(Tweens::Between<int>(this, seconds, 0, length, [this](int left) { m_BuffTime = left; }))
                      .With(Tweens::Fill(*m_SliderImage, 0, length))
                      .WhenDone(Bind(this, &BuffCountDown::Clear));
}

void BuffCountDown::ShowTime(float seconds) {
    // Drops the fraction, so 44.9 shows as 00:00:44, and 3725 as 01:02:05.
    const int whole = static_cast<int>(seconds);
    m_BuffTimeText->SetText(fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole % 3600 / 60, whole % 60));
}

void BuffCountDown::Clear() {
    m_CountDown.Kill();
    Announce(false);
    object().SetActive(false);
}

void BuffCountDown::Announce(bool running) const {
    // Indexed by the type, so the order must be that of BuffType.
    constexpr EventID EVENTS[] = {EventID::AutoSpeedBuff, EventID::RoadFastMode, EventID::CriticalState};
    EventSystem::S()->Send(EVENTS[static_cast<int>(m_BuffType)], running);
}

}  // namespace Zeb
