/*
 * Pays for a level in one of two ways: plain gold, or gold together with an unlocked item. Opening
 * the panel fixes the amount and the prize in fields, and the buttons pay from those, so the
 * player gets what was shown. The tutorial state, read once on opening, decides the texts, which
 * buttons are visible and what the video button does. Quitting is given an answer as well, so the
 * reward is not lost with the panel.
 */
#include "screens/rewards/LevelUpPanel.h"

#include "ads/display/VideoOffer.h"
#include "core/numbers/StringHelper.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "services/analytics/DataAnalysisMgr.h"
#include "services/rating/RateMgr.h"
#include "tables/game/GuideId.h"
#include "tables/language/TDLanguageTable.h"
#include "tutorial/GuideMgr.h"

namespace Zeb {
namespace {

// A cut price of 30 makes 300 gold, or 1500 with the video.
constexpr int CUTS_PAID = 10;
constexpr int VIDEO_MULTIPLIER = 5;
/// The level table's word for a level whose prize is a fruit.
constexpr int FRUIT_LEVEL = 1;

/// The first locked item of the level's kind, or else of the other kind.
ItemInfo* FindPrize(const PlayerInfo& player) {
    // Weapons come first unless the level asks for a fruit, when the swap reverses the order. Null
    // comes back only if neither kind has anything left to unlock.
    ItemInfo* preferred = player.GetWeaponInfoHelper()->GetNeedUnlockWeapon();
    ItemInfo* other = player.GetFruitInfoHelper()->GetNeedUnlockFruit();
    if (player.GetLevelUpRewardType() == FRUIT_LEVEL) std::swap(preferred, other);
    return preferred ? preferred : other;
}

}  // namespace

void LevelUpPanel::Describe(Fields<LevelUpPanel>& fields) {
    fields.Inherit<AbstractAnimPanel>();
    fields.Add("m_CancelButton", &LevelUpPanel::m_CancelButton);
    fields.Add("m_NormalGetButton", &LevelUpPanel::m_NormalGetButton);
    fields.Add("m_ADGetButton", &LevelUpPanel::m_ADGetButton);
    fields.Add("m_NormalGoldText", &LevelUpPanel::m_NormalGoldText);
    fields.Add("m_ADGoldText", &LevelUpPanel::m_ADGoldText);
    fields.Add("m_FruitIcon", &LevelUpPanel::m_FruitIcon);
    fields.Add("m_GoldIcon", &LevelUpPanel::m_GoldIcon);
    fields.Add("m_PrizeText", &LevelUpPanel::m_PrizeText);
    fields.Add("m_ADButtonIcon", &LevelUpPanel::m_ADButtonIcon);
    fields.Add("m_ClaimFiveText", &LevelUpPanel::m_ClaimFiveText);
}

void LevelUpPanel::OnUIInit() {
    DialogPanel::OnUIInit();
    // Cancelling pays the plain gold too. The video button is missing here because its handler
    // depends on the tutorial and is set in ShowGold.
    OnClick(*m_CancelButton, Bind(this, &LevelUpPanel::OnNormalGetButtonClick));
    OnClick(*m_NormalGetButton, Bind(this, &LevelUpPanel::OnNormalGetButtonClick));
}

void LevelUpPanel::OnPanelOpen(const EventArgs& args) {
    DialogPanel::OnPanelOpen(args);
    const bool isTutorial = !GuideMgr::IsGuideFinish(GuideId::FIRST_LEVEL_UP);
    ShowGold(isTutorial);
    ShowPrize();
    DataAnalysisMgr::S()->CustomEvent("LevelUpPanelOpen", "0");
    if (!isTutorial) RateMgr::OpenPanelUnlessRated();
}

// In the tutorial the multiplier is 1, the plain button and the video icon are hidden, and the
// remaining button pays at once. Otherwise that button starts a video, and quitting counts as
// taking the plain gold.
void LevelUpPanel::ShowGold(bool isTutorial) {
    m_NormalGoldReward = UpgradeInfoHelper::GetCutPrice() * CUTS_PAID;
    m_NormalGoldText->SetText(StringHelper::FormatBigMoney(m_NormalGoldReward));
    m_ADGoldText->SetText(StringHelper::FormatBigMoney(m_NormalGoldReward * (isTutorial ? 1 : VIDEO_MULTIPLIER)));
    m_ClaimFiveText->SetText(TDLanguageTable::Get(isTutorial ? "LevelUpFree" : "LevelUpClaimFive"));
    m_NormalGetButton->object().SetActive(!isTutorial);
    m_ADButtonIcon->SetActive(!isTutorial);
    // The level is already counted, so a game that quits meanwhile takes what the panel gives without a video.
    if (isTutorial) {
        OnClick(*m_ADGetButton, Bind(this, &LevelUpPanel::PayWithPrize, 1));
        // The food is what the level-up lesson teaches: taken this way, it is learnt, and the next level-up is a
        // normal one rather than the lesson over again.
        AnswerOnQuit(Bind(this, [this] {
            // Quitting pays the same as the button, gold and prize, before the lesson is saved as
            // finished.
            PayWithPrize(1);
            GuideMgr::SaveFinishGuideID(GuideId::FIRST_LEVEL_UP);
        }));
    } else {
        OnClick(*m_ADGetButton, Bind(this, &LevelUpPanel::OnADGetButtonClick));
        AnswerOnQuit(Bind(this, &LevelUpPanel::OnNormalGetButtonClick));
    }
}

// Keeps the prize for PayWithPrize, so the item unlocked is the one pictured. With nothing left to
// unlock, the gold icon and another text stand in, and m_Prize is empty.
void LevelUpPanel::ShowPrize() {
    ItemInfo* prize = FindPrize(*PlayerInfoMgr::data());
    m_Prize = prize;
    m_FruitIcon->object().SetActive(prize != nullptr);
    m_GoldIcon->SetActive(prize == nullptr);
    if (prize) m_FruitIcon->SetSprite(FindSprite(prize->GetData()->uiName));
    m_PrizeText->SetText(prize ? TDLanguageTable::GetFormat("LevelUpPrize", prize->GetData()->Title())
                               : TDLanguageTable::Get("LevelUpNoPrize"));
}

void LevelUpPanel::OnNormalGetButtonClick() {
    PlayerInfoMgr::data()->AddGoldCount(m_NormalGoldReward, false);
    Dismiss();
}

void LevelUpPanel::OnADGetButtonClick() {
    // Only the callback pays; until it runs, the panel stays open and the plain gold can still be
    // taken.
    WatchVideo("LevelUpPanel", FINISH_WATCHING_THE_VIDEO, Bind(this, &LevelUpPanel::PayWithPrize, VIDEO_MULTIPLIER));
}

// Used with 1 in the tutorial and 5 after a video. The multiplier applies to the gold alone, and
// without a prize the gold is all that is given.
void LevelUpPanel::PayWithPrize(int multiplier) {
    PlayerInfoMgr::data()->AddGoldCount(m_NormalGoldReward * multiplier, false);
    Dismiss();
    if (m_Prize) m_Prize->Unlock(true);
}

}  // namespace Zeb
