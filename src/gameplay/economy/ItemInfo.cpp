/*
 * Keeps the ownership and sale terms of fruit and weapons, and moves an item from locked to owned.
 * `Init` must come first, since it binds the table row that `Reset`, `ReadTerms` and the reward
 * notice read. `Unlock` then leads through `BecomeOwned` to the subclass's `OnOwned`, which
 * updates the player's data before it sends an event.
 */
#include "gameplay/economy/ItemInfo.h"

#include <algorithm>

#include "core/events/EventSystem.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "resources/audio/SoundControl.h"
#include "ui/panels/UIMgr.h"

namespace Zeb {
namespace {

// Fruit and weapons save the same members, but with their names in different places between these two runs.
template <class Info>
void DescribeState(Fields<Info>& fields) {
    fields.Add("m_Id", &ItemInfo::m_Id);
    fields.Add("m_Index", &ItemInfo::m_Index);
    fields.Add("m_IsUnlock", &ItemInfo::m_IsUnlock);
    fields.Add("m_IsNeedGold", &ItemInfo::m_IsNeedGold);
    fields.Add("m_IsNeedDiamond", &ItemInfo::m_IsNeedDiamond);
}

template <class Info>
void DescribePrice(Fields<Info>& fields) {
    fields.Add("m_UnlockGoldAndDiamondCost", &ItemInfo::m_UnlockGoldAndDiamondCost);
    fields.Add("m_UnlockAdCost", &ItemInfo::m_UnlockAdCost);
    fields.Add("m_WatchAdCount", &ItemInfo::m_WatchAdCount);
}

}  // namespace

ItemInfo::ItemInfo() {
    // Ties the item to the player's dirty recorder, so that `SetDataDirty` on an item is noted
    // with the player's data.
    SetDirtyRecorder(&PlayerInfoMgr::dataDirtyRecorder);
}

std::optional<std::string_view> ItemInfo::Init(TDWeaponFuritTable::RowPtr data, bool init) {
    m_Data = std::move(data);
    m_Index = m_Data->index;
    m_GetRewardName = m_Data->getUiName;
    ReadNames(*m_Data);
    std::optional<std::string_view> damage;
    if (init) {
        Reset();
    } else if (!HasUsableTerms()) {
        damage = "terms that cannot be met";
        // Only the terms are replaced; ownership and the count of videos stay as they were saved.
        // This comes before the clamp below, which needs the repaired video cost.
        ReadTerms();
    }
    if (!m_IsUnlock) {
        // With all its videos watched, a locked item could never be clicked again.
        const int watched = std::clamp(m_WatchAdCount, 0, std::max(m_UnlockAdCost, 1) - 1);
        // Only one problem is returned, so one found in the terms takes precedence over this one.
        if (watched != m_WatchAdCount && !damage) damage = "more videos watched than it costs, or fewer than none";
        m_WatchAdCount = watched;
    }
    SetDataDirty();
    return damage;
}

void ItemInfo::Reset() {
    m_Id = m_Data->iD;
    m_Index = m_Data->index;
    m_IsUnlock = false;
    m_WatchAdCount = 0;
    ReadTerms();
    SetDataDirty();
}

void ItemInfo::ReadTerms() {
    m_IsNeedGold = m_Data->needGold;
    m_IsNeedDiamond = m_Data->needDiamond;
    // `goldCost` holds the price in either currency; `m_IsNeedDiamond` tells which. A video item
    // has no price, and a bought one a video cost of 0.
    m_UnlockGoldAndDiamondCost = m_IsNeedGold ? std::optional(m_Data->goldCost) : std::nullopt;
    m_UnlockAdCost = m_IsNeedGold ? 0 : m_Data->aDCost;
}

bool ItemInfo::HasUsableTerms() const {
    // A cost of 0 would leave a locked item unobtainable by clicks, as `isActionAble` asks for
    // fewer videos watched than it costs.
    if (payment() == Payment::Videos) return m_UnlockAdCost > 0;
    return TDWeaponFurit::IsUsablePrice(payment() == Payment::Diamonds, GetGoldAndDiamondCost());
}

Payment ItemInfo::payment() const {
    // `m_IsNeedGold` is tested first, so the diamond flag counts for nothing when it is false.
    if (!m_IsNeedGold) return Payment::Videos;
    return m_IsNeedDiamond ? Payment::Diamonds : Payment::Gold;
}

void ItemInfo::Unlock(bool force) {
    SetDataDirty();
    if (force || m_IsNeedGold) {
        BecomeOwned();
    } else if (++m_WatchAdCount >= m_UnlockAdCost) {
        BecomeOwned();
        ShowRewardNotice();
    }
}

void ItemInfo::BecomeOwned() {
    // Set before `OnOwned`, so that listeners to its events already find the item owned.
    m_IsUnlock = true;
    OnOwned();
}

void ItemInfo::ShowRewardNotice() const {
    SoundControl::S()->PlayUnlockGetSound();
    UIMgr::S()->OpenPanel(UIID::GetRewardPanel, EventArgs::Of(m_Data));
}

void FruitInfo::Describe(Fields<FruitInfo>& fields) {
    DescribeState(fields);
    fields.Add("m_FruitName", &FruitInfo::m_FruitName);
    DescribePrice(fields);
    fields.Add("m_ParticleJuice", &FruitInfo::m_ParticleJuice);
    fields.Add("m_ParticleSparging", &FruitInfo::m_ParticleSparging);
    fields.Add("m_ParticleClastic", &FruitInfo::m_ParticleClastic);
    fields.Add("m_GetRewardName", &FruitInfo::m_GetRewardName);
}

void FruitInfo::ReadNames(const TDWeaponFurit& row) {
    m_FruitName = row.prefabName;
    m_ParticleJuice = row.juiceEffect;
    m_ParticleSparging = row.spargingEffect;
    m_ParticleClastic = row.clasticEffect;
}

void FruitInfo::KeepThroughRebirth() {
    // Enters the fruit as `OnOwned` does, but without the event, since nothing new was unlocked.
    PlayerInfoMgr::data()->AddUsedFruitInfo(*this);
}

void FruitInfo::OnOwned() {
    PlayerInfoMgr::data()->AddUsedFruitInfo(*this);
    EventSystem::S()->Send(EventID::UnLockNewFruit);
}

void WeaponInfo::Describe(Fields<WeaponInfo>& fields) {
    DescribeState(fields);
    fields.Add("m_GetRewardName", &WeaponInfo::m_GetRewardName);
    DescribePrice(fields);
}

void WeaponInfo::KeepThroughRebirth() {
    PlayerInfoMgr::data()->UpdateLockWeaponList(*this);
}

void WeaponInfo::OnOwned() {
    PlayerInfoMgr::data()->SetUseWeaponId(m_Id);
    EventSystem::S()->Send(EventID::UseWeapon);
}

}  // namespace Zeb
