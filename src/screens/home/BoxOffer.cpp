/*
 * Shows one prize at a time with a shrinking time bar and hands it over after a video. An offer
 * comes from the save in Open or from a BoxesOpen event, and both lead to ShowBoxesReward, which
 * starts the tweens that count m_Offer down. EndOffer closes it when the time is up, the prize is
 * taken or the item does not exist. Open must come first, since the pictures are found through its
 * panel.
 */
#include "screens/home/BoxOffer.h"

#include <algorithm>

#include "ads/display/VideoOffer.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/animation/WidgetTweens.h"
#include "engine/widgets/controls/Button.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "resources/audio/SoundControl.h"
#include "screens/home/BuffOffer.h"
#include "ui/panels/AbstractPage.h"
#include "ui/panels/UIMgr.h"

namespace Zeb {
namespace {

constexpr int OFFER_SECONDS = 20;

/// The fruit or weapon on offer; null for gold, and for a place that the player's list does not have.
ItemInfo* ItemOf(const BoxesInfo& offer) {
    const auto pick = [&offer](const auto& list) -> ItemInfo* {
        // The place is checked as a BigInteger, before it is narrowed to an int, so a huge or
        // negative saved number gives null and not a wrong item.
        const bool exists = offer.boxesMessage >= 0 && offer.boxesMessage < static_cast<int>(list.size());
        return exists ? list[BigInteger::ToInt32(offer.boxesMessage)].get() : nullptr;
    };
    if (offer.propType == PropType::Fruit) return pick(PlayerInfoMgr::data()->m_FruitInfoList);
    if (offer.propType == PropType::Weapon) return pick(PlayerInfoMgr::data()->m_WeaponInfoList);
    return nullptr;
}

}  // namespace

void BoxOffer::Describe(Fields<BoxOffer>& fields) {
    fields.Add("m_BoxesReward", &BoxOffer::m_BoxesReward);
    fields.Add("m_BoxesButton", &BoxOffer::m_BoxesButton);
    fields.Add("m_BoxesImage", &BoxOffer::m_BoxesImage);
    fields.Add("m_BoxesTimeSlider", &BoxOffer::m_BoxesTimeSlider);
    fields.Add("m_BoxesTwinkle", &BoxOffer::m_BoxesTwinkle);
    fields.Add("canvasGroup", &BoxOffer::canvasGroup);
}

void BoxOffer::Awake() {
    m_BoxesButton->onClick += Bind(this, &BoxOffer::OnBoxesClick);
}

void BoxOffer::Open(AbstractPage& panel) {
    m_Panel = &panel;
    panel.RegisterEvent(EventID::BoxesOpen, Bind(this, &BoxOffer::OnOpenBoxes));
    panel.RegisterEvent(EventID::RecordBoxesInfo, Bind(this, &BoxOffer::OnSetBoxesInfo));
    m_Offer = PlayerInfoMgr::data()->GetBoxesInfo();
    // The saved time may be anything; no offer has more left than a fresh one.
    m_Offer.secondTime = std::min(m_Offer.secondTime, OFFER_SECONDS);
    if (m_Offer.secondTime > 0) ShowBoxesReward();
}

// The countdown tween keeps secondTime current, so a save in the middle of an offer stores what is
// really left.
void BoxOffer::OnSetBoxesInfo() const {
    PlayerInfoMgr::data()->SetBoxesInfo(m_Offer.propType, m_Offer.boxesMessage, m_Offer.secondTime);
}

void BoxOffer::OnOpenBoxes(int, const EventArgs& args) {
    if (args.size() < 2) return;
    const auto type = args.Get<PropType>(0);
    // The second argument depends on the type: a BigInteger amount for gold, an int place in the
    // player's list for the rest. A new box replaces the offer on show and gets the full time.
    m_Offer = {type, type == PropType::Gold ? args.Get<BigInteger>(1) : BigInteger(args.Get<int>(1)), OFFER_SECONDS};
    ShowBoxesReward();
}

void BoxOffer::ShowBoxesReward() {
    if (m_Offer.propType != PropType::Gold && !ItemOf(m_Offer)) return EndOffer();
    // The old tweens must go before new ones start, or the end of the old time bar would close the
    // new offer.
    ResetShowmBoxesReward();
    ShowPicture();
    m_BoxesReward->SetActive(true);
    const auto seconds = static_cast<float>(m_Offer.secondTime);
    // A restored offer goes on at the usual pace: with 5 seconds left the bar starts at 5 / 20 =
    // 0.25 and empties in 5 seconds.
    m_BoxesTimeSlider->SetFillAmount(seconds / OFFER_SECONDS);
    m_OfferTweens = {
        PlayEntrance(),
        Tweens::Fill(*m_BoxesTimeSlider, 0, seconds).WhenDone(Bind(this, &BoxOffer::EndOffer)),
        Tweens::Between<int>(this, m_Offer.secondTime, 0, seconds, [this](int left) { m_Offer.secondTime = left; }),
        RockGlow(*m_BoxesTwinkle),
    };
}

void BoxOffer::ShowPicture() {
    const ItemInfo* item = ItemOf(m_Offer);
    m_BoxesImage->SetSprite(m_Panel->FindSprite(item ? item->GetData()->uiName : "GoldBoxesImage"));
    m_BoxesImage->rectTransform().SetSizeDelta(item ? Vec2(70, 85) : Vec2(46.67F, 57.33F));
}

Tween BoxOffer::PlayEntrance() {
    constexpr float SECONDS = 3;
    RectTransform& offer = *RectTransform::Of(m_BoxesReward);
    // The start values are set each time, because the last entrance left the box opaque, enlarged
    // and in its final place.
    canvasGroup->SetAlpha(0.3F);
    offer.SetLocalScale(Vec3(0.5F));
    offer.SetLocalPosition({-400, -800, 0});
    return Tweens::NewTimeline()
        .Then(Tweens::MoveAnchored(offer, {-78.9F, -81.4F}, SECONDS))
        .With(Tweens::Scale(offer, 1.2F, SECONDS))
        .With(Tweens::Fade(*canvasGroup, 1, SECONDS))
        .With(Tweens::Scale(m_BoxesImage->transform(), 1.2F, 0.5F));
}

void BoxOffer::ResetShowmBoxesReward() {
    m_BoxesReward->SetActive(false);
    m_BoxesTimeSlider->SetFillAmount(1);
    for (const Tween& tween : m_OfferTweens) tween.Kill();
}

void BoxOffer::EndOffer() {
    ResetShowmBoxesReward();
    // Set after the tweens are killed, since one of them writes this same field.
    m_Offer.secondTime = 0;
    // An offer that came from the save must not come from it again.
    OnSetBoxesInfo();
}

void BoxOffer::OnBoxesClick() {
    SoundControl::S()->PlayButtonClickSound();
    // The prize is the one that was tapped, even if another box is cut before the video begins.
    OfferVideo("GetBoxesReward", FINISH_WATCHING_THE_VIDEO, Bind(this, &BoxOffer::GetBoxesReward, m_Offer));
}

void BoxOffer::GetBoxesReward(const BoxesInfo& prize) {
    // Closes whatever is on offer now, which may be a later box than the prize.
    EndOffer();
    if (ItemInfo* item = ItemOf(prize)) {
        UIMgr::S()->OpenPanel(UIID::GetRewardPanel, EventArgs::Of(item->GetData()));
        item->Unlock(true);
    } else {
        // Only gold gets here: ShowBoxesReward turns away an item that is not in the player's
        // list, so it could not be tapped.
        UIMgr::S()->OpenPanel(UIID::GetRewardPanel, EventArgs::Of("GoldsGet", prize.boxesMessage));
        PlayerInfoMgr::data()->AddGoldCount(prize.boxesMessage, false);
    }
}

}  // namespace Zeb
