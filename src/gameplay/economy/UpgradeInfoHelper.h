#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/numbers/BigInteger.h"
#include "gameplay/economy/UpgradeHandler.h"

namespace Zeb {

/// Looks after the five upgrade records and their controllers, and reads the numbers that the levels stand for.
class UpgradeInfoHelper {
public:
    using List = std::vector<std::shared_ptr<UpgradeInfo>>;

    /// Leaves `infoList`, which must outlive it, with one record of each kind in order: with `init` all at the first
    /// level, otherwise as saved, and `damage` hears of each saved record that had to be repaired.
    UpgradeInfoHelper(List& infoList, bool init, const DamageNote& damage = {});

    /// `CutPrice` for a number that is no kind.
    static UpgradeType IntConvertToEnum(int value);

    UpgradeInfo* GetUpgradeInfoByType(UpgradeType type) const;
    UpgradeHandler* GetUpgradeHandlerByInfo(const UpgradeInfo* info) const;
    UpgradeHandler* GetUpgradeHandlerByType(UpgradeType type) const;
    UpgradeHandler* GetUpgradeHandlerByIndex(int index) const;

    /// What the player is paid for a plain cut: `GetEachCutProfit` times the rebirth multiplier.
    static BigInteger GetCutPrice();
    BigInteger GetEachCutProfit() const;
    /// In percent.
    float GetCriticalChance() const;
    /// The extra pay of a critical cut, in percent.
    float GetCriticalRate() const;
    int GetOfflineMaxMinute() const;
    /// The seconds between automatic swings.
    float AutoCutSpeed() const;

    /// Back to the first levels.
    void ResetAllInfo();

private:
    template <class Number>
    Number ValueOf(UpgradeType type) const;

    List& m_UpgradeInfoList;
    std::map<const UpgradeInfo*, std::unique_ptr<UpgradeHandler>> m_UpgradeHandlerMap;
};

}  // namespace Zeb
