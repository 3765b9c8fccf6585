/*
 * Runs a treasure chest in two panels: the first offers a video, and its callback opens the
 * second, which draws the prizes and pays them on a claim. No data passes between the two, as the
 * second draws its own amounts each time it opens. Those amounts are kept in fields from the
 * opening to the claim, so the player gets exactly what the labels showed.
 */
#include "screens/toolkit/CasePanels.h"

#include "ads/display/VideoOffer.h"
#include "core/helpers/RandomHelper.h"
#include "core/numbers/StringHelper.h"
#include "gameplay/effects/EffectControl.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "resources/audio/SoundControl.h"
#include "ui/panels/UIMgr.h"

namespace Zeb {
namespace {

// The upper bounds are never drawn.
constexpr int MIN_CUTS_PAID = 200;
constexpr int MAX_CUTS_PAID = 300;
constexpr int MIN_DIAMONDS = 10;
constexpr int MAX_DIAMONDS = 20;

}  // namespace

void OpenCasePanel::Describe(Fields<OpenCasePanel>& fields) {
    fields.Inherit<AbstractAnimPanel>();
    fields.Add("OpenBtn", &OpenCasePanel::OpenBtn);
    fields.Add("NoThanksBtn", &OpenCasePanel::NoThanksBtn);
}

void OpenCasePanel::OnUIInit() {
    DialogPanel::OnUIInit();
    OnClick(*OpenBtn, Bind(this, &OpenCasePanel::OnOpenClick));
    OnClick(*NoThanksBtn, Bind(this, &OpenCasePanel::CloseCasePanel));
}

void OpenCasePanel::OnOpenClick() {
    PlayClick();
    // The chest opens in the callback, not here, so the click alone neither opens the second panel
    // nor closes this one.
    WatchVideo("OpenCasePanel", FINISH_THE_VIDEO, Bind(this, &OpenCasePanel::OpenCase));
}

void OpenCasePanel::OpenCase() {
    UIMgr::S()->OpenPanel(UIID::OpenCasePanelAfter);
    SoundControl::S()->PlayOpenGoldBoxSound();
    CloseCasePanel();
}

void OpenCasePanel::CloseCasePanel() {
    PlayClick();
    CloseSelfPanel();
}

void OpenCasePanelAfter::Describe(Fields<OpenCasePanelAfter>& fields) {
    fields.Inherit<AbstractAnimPanel>();
    fields.Add("m_ClaimBtn", &OpenCasePanelAfter::m_ClaimBtn);
    fields.Add("m_GoldText", &OpenCasePanelAfter::m_GoldText);
    fields.Add("m_DiamondText", &OpenCasePanelAfter::m_DiamondText);
}

void OpenCasePanelAfter::OnUIInit() {
    DialogPanel::OnUIInit();
    OnClick(*m_ClaimBtn, Bind(this, &OpenCasePanelAfter::ClaimBtnEvent));
}

void OpenCasePanelAfter::OnOpen() {
    DialogPanel::OnOpen();
    // Draws 200 to 299 cuts at the current cut price: a price of 50 and a draw of 250 give 12500
    // gold. The diamonds are drawn separately, from 10 to 19. A later change of the cut price does
    // not alter a chest that is already open.
    m_RewardGold = UpgradeInfoHelper::GetCutPrice() * RandomHelper::Range(MIN_CUTS_PAID, MAX_CUTS_PAID);
    m_RewardDiamond = RandomHelper::Range(MIN_DIAMONDS, MAX_DIAMONDS);
    m_GoldText->SetText(StringHelper::FormatBigMoney(m_RewardGold));
    m_DiamondText->SetText(std::to_string(m_RewardDiamond));
}

void OpenCasePanelAfter::ClaimBtnEvent() {
    PlayClick();
    // Payment happens only here, so leaving the panel by another way forfeits the drawn amounts.
    PlayerInfoMgr::data()->AddGoldCount(m_RewardGold, true);
    PlayerInfoMgr::data()->AddDiamondCount(m_RewardDiamond);
    EffectControl::S()->PlayDropMoney(MoneyEffect::Diamonds);
    EffectControl::S()->PlayDropMoney(MoneyEffect::Golds);
    CloseSelfPanel();
}

}  // namespace Zeb
