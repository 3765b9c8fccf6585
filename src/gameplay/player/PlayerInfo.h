#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/numbers/BigInteger.h"
#include "gameplay/cutting/PropType.h"
#include "gameplay/economy/ItemInfoHelper.h"
#include "gameplay/economy/UpgradeInfoHelper.h"
#include "gameplay/player/PropInfo.h"
#include "save/IDataClass.h"

namespace Zeb {

/// A reward box that has been cut open and is still on offer.
struct BoxesInfo {
    PropType propType = PropType::None;
    /// The gold, or the place of the fruit or weapon in the player's list.
    BigInteger boxesMessage;
    int secondTime = 0;
};

/// Everything that is saved of a player, and the operations that change it. Read the fields freely, but change them
/// through the operations, which mark the data for saving and announce the change on the global bus.
class PlayerInfo final : public IDataClass {
public:
    /// The wheel's spins for a day.
    static constexpr int MAX_ROTARY_TIMES = 5;

    PlayerInfo();
    static void Describe(Fields<PlayerInfo>& fields);

    void InitWithEmptyData() override;
    /// Repairs what is odd in a save where its meaning is clear, and throws where it is not.
    void OnDataLoadFinish() override;

    bool GetIsNewPlayer() const { return m_IsNewPlayer; }
    /// Ends the time as a new player.
    void SetPlayerState();

    const BigInteger& GetGoldCount() const { return m_GoldCount; }
    /// A negative count spends. With `IsRefreshAnime` the gold is only sent flying: whoever hears `GoldFly` credits it.
    void AddGoldCount(const BigInteger& count, bool IsRefreshAnime);
    int GetDiamondCount() const { return m_DiamondCount; }
    void AddDiamondCount(int Diamond);

    void AddLevel(int level, int power = 0);
    void ResetLevel(int level);
    /// Begins the current level: no cuts yet, and its target and prize from the table.
    void SetLevelUp();
    /// Counts towards both the level and the flying reward.
    void AddCutCount(int count);
    void RestartFlyRewardCutCount() { m_FlyRewardCutCount = 0; }
    int GetCutCount() const { return m_CutCount; }
    int GetLevelUpCutCount() const { return m_LevelUpCutCount; }
    int GetLevelUpRewardType() const { return m_LevelUpRewardType; }
    bool GetCutCountReward() const { return m_GetCutCountReward; }

    UpgradeInfoHelper* GetUpgradeInfoHelper() const { return m_UpgradeInfoHelper.get(); }
    FruitInfoHelper* GetFruitInfoHelper() const { return m_FruitInfoHelper.get(); }
    WeaponInfoHelper* GetWeaponInfoHelper() const { return m_WeaponInfoHelper.get(); }

    // These two counts do not follow purchases: ask the records what is owned.
    int GetUnlockFruitCount() const { return m_UnlockFruitCount; }
    int GetUnlockWeaponCount() const { return m_UnlockWeaponCount; }
    void AddUnlockFruitCount();
    void AddUnlockWeaponCount();

    int GetUseWeaponId() const { return m_UseWeaponId; }
    void SetUseWeaponId(int useWeaponId);
    void UpdateLockWeaponList(const WeaponInfo&) { SetDataDirty(); }
    /// Puts a record of `m_FruitInfoList` on the road, once.
    void AddUsedFruitInfo(FruitInfo& info);
    void ResetUsedFruitInfo() { m_UsedFruitInfoList.clear(); }

    /// Starts the next life, if the table has one. A super rebirth keeps half the gold.
    void Reborn(bool superReborn);
    void ResetAllInfo();

    /// Takes the time since the player was last seen as the time away, and gives it in seconds.
    std::int64_t CheckLeaveTime();
    void ResetLeaveTime();
    /// The seconds away whose earnings the player has yet to be paid. They are saved as part of the leave time, so the
    /// next start finds them again.
    int GetOwedOfflineTime() const { return m_OwedOfflineTime; }
    /// Negative seconds are ones that have been paid for.
    void AddOwedOfflineTime(int seconds);

    int GetRotaryTimes() const { return m_RotaryTimes; }
    void AddRotaryTimes(int rotaryTimes);

    /// The seconds left of each running buff, by its kind.
    std::map<int, int> GetBuffInfo() const;
    void SetBuffInfo(const std::map<int, int>& buffInfo);
    BoxesInfo GetBoxesInfo() const;
    void SetBoxesInfo(PropType propType, const BigInteger& boxesMessage, int secondTime);

    /// In the order of `UpgradeType`.
    UpgradeInfoHelper::List m_UpgradeInfoList;
    /// In table order, like the weapons and the props.
    FruitInfoHelper::List m_FruitInfoList;
    WeaponInfoHelper::List m_WeaponInfoList;
    /// The owned records of `m_FruitInfoList`, in the order they were won.
    FruitInfoHelper::List m_UsedFruitInfoList;
    std::vector<std::shared_ptr<PropInfo>> m_PropInfoList;
    /// The level's target is reached and its reward waits.
    bool m_GetCutCountReward = false;
    bool m_IsNewPlayer = true;
    /// 1 in the first life, also for a save that does not name it.
    int m_ReBornCount = 1;
    int m_RebornProfitCount = 0;
    std::string m_GoldCountStr;
    /// When the player was last seen, as `Helper::GetCurrentTimeSecond` counts.
    std::string m_LeaveTime;
    /// The seconds away that the last check found.
    int m_OfflineTime = 0;
    /// The date on which the spins were last refilled.
    std::string m_LastLoginTime;
    int m_RotaryTimes = 0;
    int m_DiamondCount = 0;
    int m_Level = 1;
    int m_UnlockFruitCount = 1;
    int m_UnlockWeaponCount = 1;
    int m_UseWeaponId = NO_WEAPON;
    int m_LevelUpCutCount = 0;
    int m_CutCount = 0;
    int m_LevelUpRewardType = 0;
    int m_FlyRewardCutCount = 0;
    std::vector<int> m_BuffTypes;
    std::vector<int> m_BuffTimes;
    /// A `PropType`.
    int m_BoxesType = 0;
    std::string m_BoxesMessage;
    int m_BoxesTime = 0;

    // Unused, but members of the save file.
    bool m_IsReborn = false;
    int m_ADCount = 0;
    double m_Exp = 0;

private:
    static constexpr int NO_WEAPON = -1;

    void SetGoldCount(const BigInteger& gold);
    void OfferFlyReward();
    void ReadLevelRow();

    // The steps of loading, in PlayerInfoLoading.cpp.
    void AdoptSavedRecords();
    void RepairProgress();
    void RepairOffers();
    /// Raises a saved count that the game never lets fall below `least`, noting the damage.
    void RepairAtLeast(std::string_view field, int& value, int least);
    void RefillSpinsOnNewDay();

    std::unique_ptr<UpgradeInfoHelper> m_UpgradeInfoHelper;
    std::unique_ptr<FruitInfoHelper> m_FruitInfoHelper;
    std::unique_ptr<WeaponInfoHelper> m_WeaponInfoHelper;
    BigInteger m_GoldCount;
    int m_OwedOfflineTime = 0;
};

}  // namespace Zeb
