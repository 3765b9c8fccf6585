// How the player's data is saved, begins, and comes back from a save.

#include <algorithm>

#include "core/numbers/Amount.h"
#include "core/text/Format.h"
#include "core/time/Timer.h"
#include "engine/system/Clock.h"
#include "gameplay/player/PlayerInfo.h"
#include "tables/game/TDRebornTable.h"

namespace Zeb {
namespace {

// Bounds what a killed game, which could not stamp the leave time, counts as time away.
constexpr float LEAVE_TIME_REFRESH_SECONDS = 60;

}  // namespace

// The game always keeps a record of each upgrade, fruit and weapon, and gold and a box's content as digits: an empty
// one in a save is damage, while a member the save lacks keeps the value a new object has.
void PlayerInfo::Describe(Fields<PlayerInfo>& fields) {
    fields.Add("m_UpgradeInfoList", &PlayerInfo::m_UpgradeInfoList).NeverEmpty();
    fields.Add("m_FruitInfoList", &PlayerInfo::m_FruitInfoList).NeverEmpty();
    fields.Add("m_WeaponInfoList", &PlayerInfo::m_WeaponInfoList).NeverEmpty();
    fields.Add("m_UsedFruitInfoList", &PlayerInfo::m_UsedFruitInfoList);
    fields.Add("m_PropInfoList", &PlayerInfo::m_PropInfoList);
    fields.Add("m_GetCutCountReward", &PlayerInfo::m_GetCutCountReward);
    fields.Add("m_IsNewPlayer", &PlayerInfo::m_IsNewPlayer);
    fields.Add("m_IsReborn", &PlayerInfo::m_IsReborn);
    fields.Add("m_ReBornCount", &PlayerInfo::m_ReBornCount);
    fields.Add("m_RebornProfitCount", &PlayerInfo::m_RebornProfitCount);
    fields.Add("m_GoldCountStr", &PlayerInfo::m_GoldCountStr).NeverEmpty();
    fields.Add("m_LeaveTime", &PlayerInfo::m_LeaveTime);
    fields.Add("m_OfflineTime", &PlayerInfo::m_OfflineTime);
    fields.Add("m_LastLoginTime", &PlayerInfo::m_LastLoginTime);
    fields.Add("m_ADCount", &PlayerInfo::m_ADCount);
    fields.Add("m_RotaryTimes", &PlayerInfo::m_RotaryTimes);
    fields.Add("m_DiamondCount", &PlayerInfo::m_DiamondCount);
    fields.Add("m_Exp", &PlayerInfo::m_Exp);
    fields.Add("m_Level", &PlayerInfo::m_Level);
    fields.Add("m_UnlockFruitCount", &PlayerInfo::m_UnlockFruitCount);
    fields.Add("m_UnlockWeaponCount", &PlayerInfo::m_UnlockWeaponCount);
    fields.Add("m_UseWeaponId", &PlayerInfo::m_UseWeaponId);
    fields.Add("m_LevelUpCutCount", &PlayerInfo::m_LevelUpCutCount);
    fields.Add("m_CutCount", &PlayerInfo::m_CutCount);
    fields.Add("m_LevelUpRewardType", &PlayerInfo::m_LevelUpRewardType);
    fields.Add("m_FlyRewardCutCount", &PlayerInfo::m_FlyRewardCutCount);
    fields.Add("m_BuffTypes", &PlayerInfo::m_BuffTypes);
    fields.Add("m_BuffTimes", &PlayerInfo::m_BuffTimes);
    fields.Add("m_BoxesType", &PlayerInfo::m_BoxesType);
    fields.Add("m_BoxesMessage", &PlayerInfo::m_BoxesMessage).NeverEmpty();
    fields.Add("m_BoxesTime", &PlayerInfo::m_BoxesTime);
}

void PlayerInfo::InitWithEmptyData() {
    m_UpgradeInfoHelper = std::make_unique<UpgradeInfoHelper>(m_UpgradeInfoList, true);
    m_FruitInfoHelper = std::make_unique<FruitInfoHelper>(m_FruitInfoList, true);
    m_WeaponInfoHelper = std::make_unique<WeaponInfoHelper>(m_WeaponInfoList, true);
    SetGoldCount(0);
    ResetLeaveTime();
    m_LastLoginTime = Clock::Now().ToDateString();
    m_RotaryTimes = MAX_ROTARY_TIMES;
    m_ReBornCount = 1;
    m_RebornProfitCount = 1;
    SetBoxesInfo(PropType::None, 0, 0);
    ResetLevel(1);
}

void PlayerInfo::OnDataLoadFinish() {
    // There is no guessing what garbled gold stood for, nor a debt, which the game never has; the rest of the save is
    // still the player's. Empty gold is a member the save lacks, or one already found empty.
    const std::optional<BigInteger> gold = m_GoldCountStr.empty() ? BigInteger() : ParseAmount(m_GoldCountStr);
    if (!gold) NoteBadField("m_GoldCountStr", "it is no amount of gold");
    SetGoldCount(gold.value_or(BigInteger()));
    if (!m_UpgradeInfoHelper) {
        AdoptSavedRecords();
        RepairProgress();
        RepairOffers();
    }
    m_PropInfoList.clear();
    for (const auto& row : TDWeaponFuritTable::GetPropDataList()) {
        m_PropInfoList.emplace_back(std::make_shared<PropInfo>())->Init(row, true);
    }
    RefillSpinsOnNewDay();
    CheckLeaveTime();
    m_FlyRewardCutCount = 0;
    Timer::S()->Post2Really(Bind(this, &PlayerInfo::ResetLeaveTime), LEAVE_TIME_REFRESH_SECONDS, Timer::FOREVER);
}

void PlayerInfo::AdoptSavedRecords() {
    // The file holds each used fruit twice. The copy only stands in for a record that is missing.
    const FruitInfoHelper::List savedUsedFruit = std::exchange(m_UsedFruitInfoList, {});
    m_FruitInfoList.insert(m_FruitInfoList.end(), savedUsedFruit.begin(), savedUsedFruit.end());

    const auto noteIn = [this](std::string_view field) {
        return [this, field](std::string_view problem) { NoteBadField(std::string(field), problem); };
    };
    m_UpgradeInfoHelper = std::make_unique<UpgradeInfoHelper>(m_UpgradeInfoList, false, noteIn("m_UpgradeInfoList"));
    m_WeaponInfoHelper = std::make_unique<WeaponInfoHelper>(m_WeaponInfoList, false, noteIn("m_WeaponInfoList"));
    m_FruitInfoHelper = std::make_unique<FruitInfoHelper>(m_FruitInfoList, false, noteIn("m_FruitInfoList"));

    for (const auto& candidates : {savedUsedFruit, m_FruitInfoList}) {
        for (const auto& candidate : candidates) {
            FruitInfo* fruit = candidate ? m_FruitInfoHelper->FindById(candidate->m_Id) : nullptr;
            if (fruit && fruit->m_IsUnlock) AddUsedFruitInfo(*fruit);
        }
    }

    // A weapon that the tables no longer have, or none after a rebirth, gives way to one that is owned; only a weapon
    // in use that is not owned is one the game never saves.
    const WeaponInfo* weapon = m_WeaponInfoHelper->FindById(m_UseWeaponId);
    if (weapon && !weapon->m_IsUnlock) NoteBadField("m_UseWeaponId", "the weapon in use is not owned");
    if (!weapon || !weapon->m_IsUnlock) m_UseWeaponId = m_WeaponInfoHelper->FindFirstOwned()->m_Id;
    RepairAtLeast("m_UnlockFruitCount", m_UnlockFruitCount, 1);
    RepairAtLeast("m_UnlockWeaponCount", m_UnlockWeaponCount, 1);
    m_UnlockFruitCount = std::min(m_UnlockFruitCount, static_cast<int>(m_FruitInfoList.size()));
    m_UnlockWeaponCount = std::min(m_UnlockWeaponCount, static_cast<int>(m_WeaponInfoList.size()));
}

void PlayerInfo::RepairAtLeast(std::string_view field, int& value, int least) {
    if (value >= least) return;
    NoteBadField(std::string(field), Format("{0} is below {1}", value, least));
    value = least;
}

// What the tables bound (a level's target, the lives there are, a life's profit) may have changed with them, and is
// matched to them in silence; the rest are values the game never saves, and so damage.
void PlayerInfo::RepairProgress() {
    RepairAtLeast("m_DiamondCount", m_DiamondCount, 0);
    // Spending a spin may leave less than none, but never more than a day's.
    if (m_RotaryTimes > MAX_ROTARY_TIMES) NoteBadField("m_RotaryTimes", "more spins than a day gives");
    m_RotaryTimes = std::clamp(m_RotaryTimes, 0, MAX_ROTARY_TIMES);

    RepairAtLeast("m_Level", m_Level, 1);
    if (m_LevelUpCutCount < 1) ReadLevelRow();
    RepairAtLeast("m_CutCount", m_CutCount, 0);
    if (m_CutCount > m_LevelUpCutCount) NoteBadField("m_CutCount", "more cuts than the level needs");
    m_CutCount = std::min(m_CutCount, m_LevelUpCutCount);

    // Without a rebirth table there is nothing to hold the count against.
    if (TDRebornTable::count() > 0) m_ReBornCount = std::min(m_ReBornCount, TDRebornTable::count());
    RepairAtLeast("m_ReBornCount", m_ReBornCount, 1);
    if (m_RebornProfitCount < 1) {
        const auto life = TDRebornTable::GetDataByRebornCount(m_ReBornCount);
        m_RebornProfitCount = life ? life->profitCount : 1;
    }
}

void PlayerInfo::RepairOffers() {
    if (m_BuffTypes.size() != m_BuffTimes.size()) NoteBadField("m_BuffTimes", "not one time for each buff");
    const std::size_t buffs = std::min(m_BuffTypes.size(), m_BuffTimes.size());
    m_BuffTypes.resize(buffs);
    m_BuffTimes.resize(buffs);

    const auto content = ParseAmount(m_BoxesMessage);
    // Empty is a member the save lacks, or one already found empty.
    if (!content && !m_BoxesMessage.empty()) NoteBadField("m_BoxesMessage", "it is no amount");
    const auto isKind = [this](PropType kind) { return static_cast<int>(kind) == m_BoxesType; };
    if (std::ranges::none_of(EnumValues<PropType>(), isKind)) NoteBadField("m_BoxesType", "it is no kind of box");
    // A fruit or a weapon that the tables no longer have cannot be given, and is no damage.
    const auto type = static_cast<PropType>(m_BoxesType);
    const bool canBeGiven =
        content && (type == PropType::Gold || (type == PropType::Fruit && *content < m_FruitInfoList.size()) ||
                    (type == PropType::Weapon && *content < m_WeaponInfoList.size()));
    if (!canBeGiven) SetBoxesInfo(PropType::None, 0, 0);
}

void PlayerInfo::RefillSpinsOnNewDay() {
    // The spins wait for a later day, or a clock turned back and forth by a day would refill them at every start. A
    // stamp further ahead than a journey across time zones can put it was made by a clock set wrong, though, and
    // waiting for that day would take the spins until it comes.
    constexpr int MOST_DAYS_A_TRUE_STAMP_IS_AHEAD = 1;
    const DateTime now = Clock::Now();
    const auto lastRefill = DateTime::Parse(m_LastLoginTime);
    const int days = lastRefill ? now.DaysSince(*lastRefill) : 1;
    if (days <= 0 && -days <= MOST_DAYS_A_TRUE_STAMP_IS_AHEAD) return;
    m_LastLoginTime = now.ToDateString();
    m_RotaryTimes = MAX_ROTARY_TIMES;
}

}  // namespace Zeb
