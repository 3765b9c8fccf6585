/*
 * Shows either the offer of another life or, when none is left, only the multiplier reached.
 * Everything rests on NextLife, which is worked out afresh from the rebirth count and the table
 * each time, so the texts, the button colours and the price check agree. Both buttons pass the
 * same price check and end in Reborn, the second by way of a video. While an offer is shown, each
 * change of gold repaints the buttons.
 */
#include "screens/rebirth/RebornPanel.h"

#include "ads/display/VideoOffer.h"
#include "core/numbers/Amount.h"
#include "core/numbers/StringHelper.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "resources/audio/SoundControl.h"
#include "tables/game/TDRebornTable.h"
#include "tables/language/TDLanguageTable.h"
#include "ui/toast/FloatMessage.h"

namespace Zeb {
namespace {

// Mixes two table rows: the price stands in the row of the present life, the multiplier in the row
// of the life to come.
struct Offer {
    BigInteger price;
    int profitCount = 0;
};

/// Nothing in the last life.
std::optional<Offer> NextLife() {
    const int life = PlayerInfoMgr::data()->m_ReBornCount;
    // With a count of 5, life 4 looks up rows 4 and 5, while life 5 has no offer. A missing row
    // likewise means no offer, not an error.
    if (life >= TDRebornTable::count()) return std::nullopt;
    const auto current = TDRebornTable::GetDataByRebornCount(life);
    const auto next = TDRebornTable::GetDataByRebornCount(life + 1);
    if (!current || !next) return std::nullopt;
    return Offer{ReadAmount(current->cost), next->profitCount};
}

// The gold must exceed the price: at a price of 1000, 1000 is not enough and 1001 is. Without an
// offer the answer is no.
bool CanAfford() {
    const auto offer = NextLife();
    return offer && PlayerInfoMgr::data()->GetGoldCount() > offer->price;
}

/// Tells a player who cannot afford it.
bool CheckPrice() {
    if (CanAfford()) return true;
    FloatMessage::S()->ShowMsg(TDLanguageTable::Get("Gold Is Not Enough"));
    return false;
}

// The ".0" is fixed text after a whole number, so 3 reads "×3.0".
std::string RateText(int profitCount) {
    return Format("×{0}.0", profitCount);
}

}  // namespace

void RebornPanel::Describe(Fields<RebornPanel>& fields) {
    fields.Inherit<AbstractAnimPanel>();
    fields.Add("m_NormalRebornButton", &RebornPanel::m_NormalRebornButton);
    fields.Add("m_SuperRebornButton", &RebornPanel::m_SuperRebornButton);
    fields.Add("m_BG1CancelButton", &RebornPanel::m_BG1CancelButton);
    fields.Add("m_BG2CancelButton", &RebornPanel::m_BG2CancelButton);
    fields.Add("m_BG1", &RebornPanel::m_BG1);
    fields.Add("m_BG2", &RebornPanel::m_BG2);
    fields.Add("m_BeforeIcomRateText", &RebornPanel::m_BeforeIcomRateText);
    fields.Add("m_AfterIncomRateText", &RebornPanel::m_AfterIncomRateText);
    fields.Add("m_PriceText", &RebornPanel::m_PriceText);
    fields.Add("m_MaxIncomRate", &RebornPanel::m_MaxIncomRate);
}

void RebornPanel::OnUIInit() {
    DialogPanel::OnUIInit();
    OnClick(*m_NormalRebornButton, Bind(this, &RebornPanel::OnNormalRebornButtonClick));
    OnClick(*m_SuperRebornButton, Bind(this, &RebornPanel::OnSuperRebornButtonClick));
    OnClick(*m_BG1CancelButton, Bind(this, &RebornPanel::Dismiss));
    OnClick(*m_BG2CancelButton, Bind(this, &RebornPanel::Dismiss));
}

void RebornPanel::OnPanelOpen(const EventArgs& args) {
    DialogPanel::OnPanelOpen(args);
    ShowBG();
}

// Exactly one of the two backgrounds is active. The last life leaves early, so it neither touches
// the offer's texts nor listens for gold.
void RebornPanel::ShowBG() {
    const auto offer = NextLife();
    const std::string rate = RateText(PlayerInfoMgr::data()->m_RebornProfitCount);
    m_BG1->SetActive(offer.has_value());
    m_BG2->SetActive(!offer);
    if (!offer) return m_MaxIncomRate->SetText(rate);

    m_BeforeIcomRateText->SetText(rate);
    m_AfterIncomRateText->SetText(RateText(offer->profitCount));
    m_PriceText->SetText(StringHelper::FormatBigMoney(offer->price));
    // Paints once now, as the event registered below only reports later changes.
    PaintButtons();
    // The blade goes on earning behind the panel.
    RegisterEvent(EventID::OnGoldCountUpdate, Bind(this, &RebornPanel::PaintButtons));
}

void RebornPanel::PaintButtons() {
    const bool canAfford = CanAfford();
    Paint(*m_NormalRebornButton, "Purple", canAfford);
    Paint(*m_SuperRebornButton, "Yellow", canAfford);
}

void RebornPanel::OnNormalRebornButtonClick() {
    PlayClick();
    if (CheckPrice()) Reborn(false);
}

// The price is checked before the video starts, so nobody watches one for a rebirth they cannot
// pay for. Reborn is handed over as the reward and does not check the price itself.
void RebornPanel::OnSuperRebornButtonClick() {
    PlayClick();
    if (CheckPrice()) WatchVideo("SuperReborn", FINISH_THE_VIDEO, Bind(this, &RebornPanel::Reborn, true));
}

// Shared by both ways; the flag tells the player's data which one was taken.
void RebornPanel::Reborn(bool superReborn) {
    PlayerInfoMgr::data()->Reborn(superReborn);
    Dismiss();
    SoundControl::S()->PlayRebornSound();
}

}  // namespace Zeb
