/*
 * Two things run side by side here. A timer that renews itself puts up a random buff offer for a
 * few seconds, and a watched video turns it into a running buff. The running buffs live in the
 * widgets of m_CountDownList, where an active object means a buff in progress; they are filled
 * from the save in Open and read back when RecordBuffTime comes.
 */
#include "screens/home/BuffOffer.h"

#include <algorithm>

#include "ads/AdDefine.h"
#include "ads/display/VideoOffer.h"
#include "core/time/Timer.h"
#include "engine/system/EngineLog.h"
#include "engine/system/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/animation/WidgetTweens.h"
#include "engine/widgets/controls/Button.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "resources/audio/SoundControl.h"
#include "tables/game/GuideId.h"
#include "tutorial/GuideMgr.h"
#include "ui/panels/AbstractPage.h"

namespace Zeb {

Tween RockGlow(Transform& glow) {
    // An earlier rocking may have been killed halfway, and the swing of 60 degrees is meant to
    // start from rest.
    glow.SetLocalRotation(NO_ROTATION);
    return Tweens::Spin(glow, {0, 0, -60}, 2).Forever(Looping::Yoyo);
}

void BuffOffer::Describe(Fields<BuffOffer>& fields) {
    fields.Add("m_BuffReward", &BuffOffer::m_BuffReward);
    fields.Add("m_TimeSlider", &BuffOffer::m_TimeSlider);
    fields.Add("m_Twinkle", &BuffOffer::m_Twinkle);
    fields.Add("m_BuffImage", &BuffOffer::m_BuffImage);
    fields.Add("m_BuffButton", &BuffOffer::m_BuffButton);
    fields.Add("m_CountDownList", &BuffOffer::m_CountDownList);
}

void BuffOffer::Awake() {
    m_BuffButton->onClick += Bind(this, &BuffOffer::OnBuffRewardClick);
}

void BuffOffer::Open(AbstractPage& panel) {
    m_Panel = &panel;
    // Needs m_Panel, which gives the restored widgets their icons.
    CheckBuff();
    CreateBuff();
    panel.RegisterEvent(EventID::RecordBuffTime, Bind(this, &BuffOffer::OnSetBuffInfo));
}

void BuffOffer::CheckBuff() {
    const int kinds = static_cast<int>(EnumValues<BuffType>().size());
    for (const auto& [type, seconds] : PlayerInfoMgr::data()->GetBuffInfo()) {
        // The saved time may be anything; no running buff has more left than a bought one lasts.
        const int left = std::min(seconds, BuffCountDown::BUFF_COUNT_DOWN);
        // The type is checked before the cast because BuffCountDown uses it as an index into its
        // events.
        if (type >= 0 && type < kinds && left > 0) ShowBuffCountDown(static_cast<BuffType>(type), left);
    }
}

void BuffOffer::OnSetBuffInfo() const {
    // Built afresh from the active widgets, so a buff that has ended drops out of the save.
    std::map<int, int> running;
    for (const auto& widget : m_CountDownList) {
        if (!widget->object().activeSelf()) continue;
        running[static_cast<int>(widget->GetCurrentBuffType())] = widget->GetCurrentBuffTime();
    }
    PlayerInfoMgr::data()->SetBuffInfo(running);
}

void BuffOffer::CreateBuff() {
    // Keeps a single timer going, even if Open is called again.
    Timer::Cancel(m_PopBuffTimerID);
    const auto pause = static_cast<float>(Random::Range(BUFF_PIONEER, BUFF_LATEST));
    const auto onDue = [this] {
        // When no video is ready or the guide is unfinished, this turn is skipped and the next
        // chance comes after another full pause. The shortest pause, 30 seconds, is well above the
        // 8 that an offer stays up.
        if (IsAdReady(Define::REWARD_SLOT) && GuideMgr::IsGuideFinish(GuideId::FIRST_LEVEL_UP)) ShowBuffReward();
        CreateBuff();
    };
    m_PopBuffTimerID = Timer::S()->Post2Scale(Bind(this, onDue), pause);
}

void BuffOffer::ShowBuffReward() {
    ResetShowBuffReward();
    m_BuffType = static_cast<BuffType>(Random::Range(0, static_cast<int>(EnumValues<BuffType>().size())));
    m_BuffReward->SetActive(true);
    m_BuffImage->SetSprite(m_Panel->FindSprite(EnumName(m_BuffType)));
    // The pulsing tween may have been killed anywhere between 1 and 1.2.
    m_BuffImage->transform().SetLocalScale(Vec3(1));
    m_OfferTweens = {
        Tweens::Scale(m_BuffImage->transform(), 1.2F, 0.5F).Forever(Looping::Yoyo),
        Tweens::Fill(*m_TimeSlider, 0, SHOW_BUFF_TIME).WhenDone(Bind(this, &BuffOffer::ResetShowBuffReward)),
        RockGlow(m_Twinkle->transform()),
    };
}

void BuffOffer::ResetShowBuffReward() {
    m_BuffReward->SetActive(false);
    m_TimeSlider->SetFillAmount(1);
    for (const Tween& tween : m_OfferTweens) tween.Kill();
}

void BuffOffer::OnBuffRewardClick() {
    SoundControl::S()->PlayButtonClickSound();
    // The type is bound at the tap, since the timer may put up another offer and change m_BuffType
    // before the reward arrives.
    OfferVideo("HomePanelReward_" + EnumName(m_BuffType), FINISH_WATCHING_THE_VIDEO,
               Bind(this, &BuffOffer::GetBuffResult, m_BuffType));
}

void BuffOffer::GetBuffResult(BuffType type) {
    ResetShowBuffReward();
    ShowBuffCountDown(type, BuffCountDown::BUFF_COUNT_DOWN);
}

void BuffOffer::ShowBuffCountDown(BuffType type, int seconds) {
    // The whole list is searched for the same buff before a free widget is taken. With a free
    // widget first and RoadFastMode running in the second, a single pass would start RoadFastMode
    // twice.
    for (const auto& widget : m_CountDownList) {
        if (widget->object().activeSelf() && widget->GetCurrentBuffType() == type)
            return widget->ResetCountDown(seconds);
    }
    for (const auto& widget : m_CountDownList) {
        if (!widget->object().activeSelf()) return widget->InitCountDown(*m_Panel, type, seconds);
    }
    // Reached when each widget is busy with some other buff; the new one is then not started. One
    // widget for each BuffType rules this out.
    EngineLog::Error("超出预设定的BUFF个数!!!");
}

}  // namespace Zeb
