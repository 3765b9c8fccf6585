/*
 * Flies one bubble, gold or diamonds, along a fixed path and pays if it is tapped and the video
 * watched. The kind is drawn on opening and decides which object moves, the name given to the
 * video and the prize. One timeline carries the flight: a tap pauses it, and it then either
 * resumes or is ended by the reward. Both endings go through FlyOver, which restarts the count of
 * cuts and closes the panel.
 */
#include "screens/rewards/FlyRewardPanel.h"

#include <ranges>

#include "ads/display/VideoOffer.h"
#include "core/numbers/StringHelper.h"
#include "engine/system/Random.h"
#include "engine/widgets/animation/WidgetTweens.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "screens/rewards/GetRewardPanel.h"
#include "tables/language/TDLanguageTable.h"

namespace Zeb {
namespace {

// Must match the number of FlyType values, since a number drawn below it is cast straight to the
// enum.
constexpr int FLY_TYPE_COUNT = 2;
// The upper bounds are never drawn.
constexpr int MIN_CUTS_PAID = 1000;
constexpr int MAX_CUTS_PAID = 2000;
constexpr int MIN_DIAMONDS = 5;
// The draw gives 5 to 9 diamonds.
constexpr int MAX_DIAMONDS = 10;

}  // namespace

void FlyRewardPanel::Describe(Fields<FlyRewardPanel>& fields) {
    fields.Inherit<AbstractAnimPanel>();
    fields.Add("m_GoldReward", &FlyRewardPanel::m_GoldReward);
    fields.Add("m_DiamondReward", &FlyRewardPanel::m_DiamondReward);
    fields.Add("m_FlyPaths", &FlyRewardPanel::m_FlyPaths);
}

void FlyRewardPanel::OnUIInit() {
    DialogPanel::OnUIInit();
    OnClick(*m_GoldReward->GetComponent<Button>(), Bind(this, &FlyRewardPanel::OnRewardClick));
    OnClick(*m_DiamondReward->GetComponent<Button>(), Bind(this, &FlyRewardPanel::OnRewardClick));
}

void FlyRewardPanel::OnOpen() {
    DialogPanel::OnOpen();
    flyType = static_cast<FlyType>(Random::Range(0, FLY_TYPE_COUNT));
    FlyAnim();
}

void FlyRewardPanel::FlyAnim() {
    const bool isGold = flyType == FlyType::FlyGold;
    m_GoldReward->SetActive(isGold);
    m_DiamondReward->SetActive(!isGold);

    RectTransform& bubble = *RectTransform::Of(isGold ? m_GoldReward : m_DiamondReward);
    // The first point is only the start, so the loop below skips it.
    bubble.SetAnchoredPosition(m_FlyPaths.at(0)->anchoredPosition());
    seq = Tweens::NewTimeline();
    for (const auto& point : m_FlyPaths | std::views::drop(1)) {
        // Every leg takes the same time whatever its length: four points make three legs of 10
        // seconds. With a single point the loop body never runs, so nothing is divided by zero.
        const float legSeconds = FLY_TIME / static_cast<float>(m_FlyPaths.size() - 1);
        seq.Then(Tweens::MoveAnchored(bubble, point->anchoredPosition(), legSeconds).Eased(Ease::Linear));
    }
    seq.WhenDone(Bind(this, &FlyRewardPanel::FlyOver));
}

// Reached when the flight is done or the reward has been paid. The timeline is killed because
// after a tap it is only paused, not finished.
void FlyRewardPanel::FlyOver() {
    seq.Kill();
    SendEvent(EventID::RestartFlyRewardCutCount);
    CloseSelfPanel();
}

void FlyRewardPanel::OnRewardClick() {
    PlayClick();
    // The bubble waits for the video: if it flew off meanwhile, it would take the reward with it.
    seq.Pause();
    // Captures the timeline itself rather than the panel, so resuming needs nothing from `this`.
    const Run<> flyOn = [flight = seq] { flight.Play(); };
    const Run<> onReward = Bind(this, &FlyRewardPanel::GetReward);
    // A false result means flyOn has to be called here, or the bubble would stay paused.
    if (!WatchVideo("FlyRewardPanel_" + ToText(flyType), FINISH_WATCHING_THE_VIDEO, onReward, flyOn)) flyOn();
}

// A cut worth 3 and a draw of 1500 give 4500 gold. The amount is drawn once, so what the next
// panel shows is what is paid. That panel gets finished text and pays nothing itself.
void FlyRewardPanel::GetReward() {
    PlayerInfo& player = *PlayerInfoMgr::data();
    if (flyType == FlyType::FlyGold) {
        // This prize does not grow with rebirths.
        const BigInteger gold =
            player.GetUpgradeInfoHelper()->GetEachCutProfit() * Random::Range(MIN_CUTS_PAID, MAX_CUTS_PAID);
        GetRewardPanel::Open(GetRewardPanel::GOLD,
                             TDLanguageTable::GetFormat("RewardAmount", StringHelper::FormatBigMoney(gold)));
        player.AddGoldCount(gold, false);
    } else {
        const int diamonds = Random::Range(MIN_DIAMONDS, MAX_DIAMONDS);
        GetRewardPanel::Open(GetRewardPanel::DIAMONDS, TDLanguageTable::GetFormat("RewardAmount", diamonds));
        player.AddDiamondCount(diamonds);
    }
    FlyOver();
}

}  // namespace Zeb
