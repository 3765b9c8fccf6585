/*
 * Runs a prize wheel whose result is drawn before the wheel turns, so the animation only leads to
 * a settled outcome. m_Spin holds a spin that is still owed, from its start until its prize is
 * paid. The end of the turn, closing the panel and the start of another spin all go through
 * FinishSpin, which does nothing when no spin is owed. Diamonds are taken before a bought spin
 * starts, while a video spin uses up one of the remaining times when it is paid.
 */
#include "screens/wheel/RotaryPanel.h"

#include "ads/display/VideoOffer.h"
#include "core/text/Format.h"
#include "engine/system/Random.h"
#include "engine/tween/Tweens.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "resources/audio/SoundControl.h"
#include "screens/wheel/WheelPrize.h"

namespace Zeb {
namespace {

constexpr int SPIN_PRICE = 20;
constexpr int FULL_TURN = 360;
constexpr int SECTOR_DEGREES = FULL_TURN / WheelPrize::REWARD_NUM;
/// Well within half a sector, so that nobody doubts where the pointer stands.
constexpr int MAX_JITTER = 20;

float DrawJitter() {
    // Half the draws give whole degrees from -19 to 0, the others a fraction between 0 and 20.
    if (Random::Range(0, 2) == 1) return static_cast<float>(-Random::Range(0, MAX_JITTER));
    return Random::Range(0.0F, float{MAX_JITTER});
}

bool HasSpinsLeft() {
    return PlayerInfoMgr::data()->GetRotaryTimes() > 0;
}

bool CanAffordSpin() {
    return PlayerInfoMgr::data()->GetDiamondCount() >= SPIN_PRICE;
}

}  // namespace

void RotaryPanel::Describe(Fields<RotaryPanel>& fields) {
    fields.Inherit<AbstractAnimPanel>();
    fields.Add("rotaryRectT", &RotaryPanel::rotaryRectT);
    fields.Add("m_WatchAd", &RotaryPanel::m_WatchAd);
    fields.Add("m_BuyRotary", &RotaryPanel::m_BuyRotary);
    fields.Add("m_CloseBtn", &RotaryPanel::m_CloseBtn);
    fields.Add("m_GoldsText", &RotaryPanel::m_GoldsText);
    fields.Add("m_CutSpeedText", &RotaryPanel::m_CutSpeedText);
    fields.Add("m_DiamondsText", &RotaryPanel::m_DiamondsText);
    fields.Add("m_CutPriceText", &RotaryPanel::m_CutPriceText);
    fields.Add("m_GoldText", &RotaryPanel::m_GoldText);
    fields.Add("m_DiamondText", &RotaryPanel::m_DiamondText);
    fields.Add("m_RotaryTimesText", &RotaryPanel::m_RotaryTimesText);
}

void RotaryPanel::OnUIInit() {
    DialogPanel::OnUIInit();
    OnClick(*m_WatchAd, Bind(this, &RotaryPanel::OnRewardClick));
    OnClick(*m_BuyRotary, Bind(this, &RotaryPanel::OnBuyClick));
    OnClick(*m_CloseBtn, Bind(this, &RotaryPanel::Dismiss));
}

void RotaryPanel::OnOpen() {
    DialogPanel::OnOpen();
    m_WatchAd->SetInteractable(HasSpinsLeft());
    ShowRotaryInfo();
}

void RotaryPanel::OnClose() {
    DialogPanel::OnClose();
    // Closing during a turn still pays the prize, so a spin already bought is not lost.
    FinishSpin();
}

void RotaryPanel::ShowRotaryInfo() {
    const std::array labels{m_GoldsText, m_CutSpeedText, m_DiamondsText, m_CutPriceText, m_GoldText, m_DiamondText};
    for (std::size_t sector = 0; sector < labels.size(); ++sector) {
        // The order of the labels is the order of the prizes: a label's place in the array is its
        // sector number.
        labels[sector]->SetText(WheelPrize::All()[sector].Label());
    }
    m_RotaryTimesText->SetText(
        Format("{0}/{1}", PlayerInfoMgr::data()->GetRotaryTimes(), PlayerInfo::MAX_ROTARY_TIMES));
    Paint(*m_WatchAd, "Yellow", !m_Spin && HasSpinsLeft());
    Paint(*m_BuyRotary, "Blue", !m_Spin && CanAffordSpin());
}

void RotaryPanel::OnRewardClick() {
    PlayClick();
    if (HasSpinsLeft())
        WatchVideo("RotaryPanel", FINISH_WATCHING_THE_VIDEO, Bind(this, &RotaryPanel::RotaryAnim, true));
}

void RotaryPanel::OnBuyClick() {
    PlayClick();
    // The buy button stays clickable when the diamonds run short and is only painted differently,
    // so the balance is checked here.
    if (!CanAffordSpin()) return;
    PlayerInfoMgr::data()->AddDiamondCount(-SPIN_PRICE);
    RotaryAnim(false);
}

void RotaryPanel::RotaryAnim(bool byVideo) {
    // A spin may have been bought in the moment before this one's video appeared.
    FinishSpin();
    // Checked after FinishSpin, because paying an earlier video spin may have used the last time.
    if (byVideo && !HasSpinsLeft()) return;

    const int turns = Random::Range(MIN_TURN_NUM, MAX_TURN_NUM);
    m_Spin = Spin{WheelPrize::GetRate(), byVideo};
    // Whole turns do not change where the wheel stops. With six sectors, 5 turns, sector 2 and a
    // jitter of -7 give 1800 + 120 - 7 = 1913 degrees, which stops at 113, within the 30 degrees
    // on either side of the sector's middle at 120.
    const float degrees = static_cast<float>(FULL_TURN * turns + SECTOR_DEGREES * m_Spin->sector) + DrawJitter();
    m_Turning = Tweens::RotateLocal(*rotaryRectT, {0, 0, -degrees}, S_F).WhenDone(Bind(this, &RotaryPanel::FinishSpin));
    SoundControl::S()->PlayTurnTableSound();

    m_WatchAd->SetInteractable(false);
    m_BuyRotary->SetInteractable(false);
    ShowRotaryInfo();
}

void RotaryPanel::FinishSpin() {
    if (!m_Spin) return;
    // Copied because PaySpin empties m_Spin.
    const Spin spin = *m_Spin;
    m_Turning.Kill();
    if (const WheelPrize* prize = WheelPrize::Find(spin.sector)) prize->Announce();
    PaySpin();

    // Set after paying, so that the buttons and the counter reflect the time just used and any
    // prize just received.
    m_WatchAd->SetInteractable(HasSpinsLeft());
    m_BuyRotary->SetInteractable(true);
    ShowRotaryInfo();
}

void RotaryPanel::PaySpin() {
    // Taking the spin out before paying means that a repeated call finds nothing, and one spin
    // cannot pay twice.
    const auto spin = std::exchange(m_Spin, std::nullopt);
    if (!spin) return;
    if (spin->byVideo) PlayerInfoMgr::data()->AddRotaryTimes(-1);
    if (const WheelPrize* prize = WheelPrize::Find(spin->sector)) prize->Pay();
}

}  // namespace Zeb
