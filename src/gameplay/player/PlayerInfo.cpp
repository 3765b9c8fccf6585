/*
 * Changes the player's saved progress and tells the rest of the game about it. Methods set the
 * fields, mark the data dirty and send an event where listeners must follow. Cuts fill the level's
 * bar until a reward waits, a level change empties it, and a rebirth puts back gold, unlocks and
 * upgrades in return for a profit multiplier and diamonds. `ToCount` brings 64-bit sums back into
 * the range of a count.
 */
#include "gameplay/player/PlayerInfo.h"

#include <algorithm>
#include <limits>

#include "ads/display/VideoOffer.h"
#include "core/events/EventSystem.h"
#include "core/helpers/Helper.h"
#include "core/helpers/TextUtil.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "tables/game/TDLevelTable.h"
#include "tables/game/TDRebornTable.h"
#include "ui/panels/UIMgr.h"

namespace Zeb {
namespace {

constexpr int CUTS_PER_FLY_REWARD = 100;

/// The nearest value that is neither negative nor too large for an int.
int ToCount(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

}  // namespace

PlayerInfo::PlayerInfo() {
    SetDirtyRecorder(&PlayerInfoMgr::dataDirtyRecorder);
}

void PlayerInfo::SetPlayerState() {
    m_IsNewPlayer = false;
    SetDataDirty();
}

void PlayerInfo::AddGoldCount(const BigInteger& count, bool IsRefreshAnime) {
    // With the animation the balance stays as it is here, and `GoldFly` carries the amount;
    // `OnGoldCountUpdate` goes out either way.
    if (IsRefreshAnime) {
        EventSystem::S()->Send(EventID::GoldFly, count);
    } else {
        SetGoldCount(m_GoldCount + count);
    }
    EventSystem::S()->Send(EventID::OnGoldCountUpdate);
}

void PlayerInfo::SetGoldCount(const BigInteger& gold) {
    m_GoldCount = gold.IsNegative() ? BigInteger() : gold;
    m_GoldCountStr = m_GoldCount.ToString();
    SetDataDirty();
}

void PlayerInfo::AddDiamondCount(int Diamond) {
    // Widened first, so that 2,147,483,647 + 1 stops at the largest int instead of overflowing.
    m_DiamondCount = ToCount(std::int64_t{m_DiamondCount} + Diamond);
    SetDataDirty();
    EventSystem::S()->Send(EventID::DiamondFly);
}

void PlayerInfo::AddLevel(int level, int /*power*/) {
    ResetLevel(ToCount(std::int64_t{m_Level} + level));
}

void PlayerInfo::ResetLevel(int level) {
    m_Level = level;
    SetDataDirty();
    SetLevelUp();
}

void PlayerInfo::SetLevelUp() {
    m_GetCutCountReward = false;
    m_CutCount = 0;
    ReadLevelRow();
    EventSystem::S()->Send(EventID::RefreshCutCount);
    EventSystem::S()->Send(EventID::GetCutCountReward);
}

// With 50 rows, level 63 reads row 50 and level 0 reads row 1, while `m_Level` keeps its number.
// The table must have a row, or `clamp` gets crossed bounds.
void PlayerInfo::ReadLevelRow() {
    // The game has no last level: past the table's end, its last row repeats.
    const auto row = TDLevelTable::GetTDLevel(std::clamp(m_Level, 1, TDLevelTable::count()));
    m_LevelUpCutCount = row->numberofcuts;
    m_LevelUpRewardType = row->appearanceskin;
}

void PlayerInfo::AddCutCount(int count) {
    m_FlyRewardCutCount = ToCount(std::int64_t{m_FlyRewardCutCount} + count);
    // The offer comes as the count lands on 100; cuts 101 and on, made before the restart, do not
    // repeat it.
    if (m_FlyRewardCutCount == CUTS_PER_FLY_REWARD) OfferFlyReward();

    // A full bar stands still until `SetLevelUp` or a rebirth clears the flag. With 30 cuts
    // needed, 29 + 3 is kept as 30.
    if (!m_GetCutCountReward) {
        m_CutCount = ToCount(std::int64_t{m_CutCount} + count);
        if (m_CutCount >= m_LevelUpCutCount) {
            m_CutCount = m_LevelUpCutCount;
            m_GetCutCountReward = true;
            EventSystem::S()->Send(EventID::GetCutCountReward);
        }
        EventSystem::S()->Send(EventID::RefreshCutCount);
    }
    SetDataDirty();
}

void PlayerInfo::OfferFlyReward() {
    // Register first: when no ad is ready, the event goes out a few lines below and has to find
    // this listener.
    EventSystem::S()->Register(EventID::RestartFlyRewardCutCount, Bind(this, &PlayerInfo::RestartFlyRewardCutCount));
    if (IsAdReady(Define::REWARD_SLOT)) {
        // The panel restarts the count when its reward has flown by.
        UIMgr::S()->OpenPanel(UIID::FlyRewardPanel);
    } else {
        EventSystem::S()->Send(EventID::RestartFlyRewardCutCount);
    }
}

void PlayerInfo::AddUnlockFruitCount() {
    if (m_UnlockFruitCount < std::ssize(m_FruitInfoList)) ++m_UnlockFruitCount;
    SetDataDirty();
}

void PlayerInfo::AddUnlockWeaponCount() {
    if (m_UnlockWeaponCount < std::ssize(m_WeaponInfoList)) ++m_UnlockWeaponCount;
    SetDataDirty();
}

void PlayerInfo::SetUseWeaponId(int useWeaponId) {
    m_UseWeaponId = useWeaponId;
    SetDataDirty();
    EventSystem::S()->Send(EventID::ChangeDao, useWeaponId);
}

void PlayerInfo::AddUsedFruitInfo(FruitInfo& info) {
    // Needs a record that a `shared_ptr` already owns. The list then shares that record, and the
    // comparison below is by address.
    const auto record = info.shared_from_this();
    if (std::ranges::count(m_UsedFruitInfoList, record) == 0) m_UsedFruitInfoList.push_back(record);
    SetDataDirty();
}

void PlayerInfo::Reborn(bool superReborn) {
    // Both tests come before any change, so a rebirth past the table's end leaves everything as it
    // was.
    if (m_ReBornCount >= TDRebornTable::count()) return;
    const auto nextLife = TDRebornTable::GetDataByRebornCount(m_ReBornCount + 1);
    if (!nextLife) return;

    SetGoldCount(superReborn ? m_GoldCount / 2 : BigInteger());
    m_GetCutCountReward = false;
    m_UnlockFruitCount = 1;
    m_UnlockWeaponCount = 1;
    ++m_ReBornCount;
    m_UseWeaponId = NO_WEAPON;
    m_RebornProfitCount = nextLife->profitCount;
    AddDiamondCount(nextLife->extraDiamondCount);
    ResetUsedFruitInfo();
    ResetAllInfo();
    EventSystem::S()->Send(EventID::Reborn);
}

void PlayerInfo::ResetAllInfo() {
    m_UpgradeInfoHelper->ResetAllInfo();
    m_WeaponInfoHelper->ResetAllInfo();
    m_FruitInfoHelper->ResetAllInfo();
}

std::int64_t PlayerInfo::CheckLeaveTime() {
    const auto leftAt = TextUtil::TryParse<std::int64_t>(m_LeaveTime);
    // Left at 1,000 with 60 owed, `m_LeaveTime` is 940. At 1,500 that gives 500 if the 60 are
    // still owed, and 560 if the owed time has gone back to 0. A clock set back gives a negative
    // result, which is returned as it is while `m_OfflineTime` becomes 0.
    const std::int64_t away = leftAt && *leftAt >= 0 ? Helper::GetCurrentTimeSecond() - m_OwedOfflineTime - *leftAt : 0;
    m_OfflineTime = ToCount(away);
    ResetLeaveTime();
    return away;
}

void PlayerInfo::ResetLeaveTime() {
    m_LeaveTime = std::to_string(Helper::GetCurrentTimeSecond() - m_OwedOfflineTime);
    SetDataDirty();
}

void PlayerInfo::AddOwedOfflineTime(int seconds) {
    m_OwedOfflineTime = ToCount(std::int64_t{m_OwedOfflineTime} + seconds);
    ResetLeaveTime();
}

void PlayerInfo::AddRotaryTimes(int rotaryTimes) {
    m_RotaryTimes = std::min(m_RotaryTimes + rotaryTimes, MAX_ROTARY_TIMES);
    SetDataDirty();
    EventSystem::S()->Send(EventID::RefreshTurnCount);
}

std::map<int, int> PlayerInfo::GetBuffInfo() const {
    std::map<int, int> buffs;
    // The two lists pair up by position; where a kind occurs twice, `emplace` keeps the first.
    for (std::size_t i = 0; i < m_BuffTypes.size(); ++i) buffs.emplace(m_BuffTypes[i], m_BuffTimes[i]);
    return buffs;
}

void PlayerInfo::SetBuffInfo(const std::map<int, int>& buffInfo) {
    m_BuffTypes.clear();
    m_BuffTimes.clear();
    for (const auto& [kind, seconds] : buffInfo) {
        m_BuffTypes.push_back(kind);
        m_BuffTimes.push_back(seconds);
    }
    SetDataDirty();
}

BoxesInfo PlayerInfo::GetBoxesInfo() const {
    return {static_cast<PropType>(m_BoxesType), BigInteger(m_BoxesMessage), m_BoxesTime};
}

void PlayerInfo::SetBoxesInfo(PropType propType, const BigInteger& boxesMessage, int secondTime) {
    m_BoxesType = static_cast<int>(propType);
    m_BoxesMessage = boxesMessage.ToString();
    m_BoxesTime = secondTime;
    SetDataDirty();
}

}  // namespace Zeb
