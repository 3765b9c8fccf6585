/*
 * Decides whether a shop item can be bought and carries out the click, on the `ItemInfo` that must
 * have been set beforehand. Gold and diamonds are taken at once, while a video offer comes back
 * later through `OnVideoWatched`; both ways end in `Unlock` and `AnnounceChange`.
 */
#include "gameplay/economy/ItemHandler.h"

#include "ads/display/VideoOffer.h"
#include "core/events/EventSystem.h"
#include "core/numbers/Amount.h"
#include "gameplay/player/PlayerInfoMgr.h"

namespace Zeb {
namespace {

constexpr std::string_view WATCH_TO_THE_END = "请看完广告";

}  // namespace

bool ItemHandler::isActionAble() const {
    if (isUnlock()) return false;
    // At a cost of 3 videos, a count of 2 still allows a click.
    if (m_Info->payment() == Payment::Videos) return m_Info->GetWatchAdCost() < m_Info->GetUnlockAdCost();
    const PlayerInfo& player = *PlayerInfoMgr::data();
    const BigInteger price = ReadAmount(m_Info->GetGoldAndDiamondCost());
    return m_Info->payment() == Payment::Diamonds ? player.GetDiamondCount() >= price : player.GetGoldCount() >= price;
}

void ItemHandler::ProcessClickAction() {
    if (!isActionAble()) return;
    if (m_Info->payment() == Payment::Videos) {
        OfferVideo(m_VideoTag, WATCH_TO_THE_END, Bind(this, &ItemHandler::OnVideoWatched));
    } else {
        Buy();
    }
}

void ItemHandler::Buy() {
    const BigInteger price = ReadAmount(m_Info->GetGoldAndDiamondCost());
    if (m_Info->payment() == Payment::Diamonds) {
        PlayerInfoMgr::data()->AddDiamondCount(-BigInteger::ToInt32(price));
    } else {
        PlayerInfoMgr::data()->AddGoldCount(-price, false);
    }
    m_Info->Unlock(false);
    // `Unlock` shows no notice for a bought item, so it is opened here. For videos `Unlock` opens
    // it itself, after the last one.
    m_Info->ShowRewardNotice();
    AnnounceChange();
}

void ItemHandler::OnVideoWatched() {
    m_Info->Unlock(false);
    AnnounceChange();
}

bool WeaponHandler::isUsed() const {
    return info()->GetId() == PlayerInfoMgr::data()->GetUseWeaponId();
}

void WeaponHandler::ProcessClickAction() {
    if (isUsed()) return;
    if (!isUnlock()) {
        ItemHandler::ProcessClickAction();
        // Winning a weapon already takes it into use through `WeaponInfo::OnOwned`, which also
        // sends the event, so nothing below is needed for a sale.
        return;
    }
    WeaponInfoHelper::UseWeapon(info()->GetId());
    AnnounceChange();
    EventSystem::S()->Send(EventID::UseWeapon);
}

}  // namespace Zeb
