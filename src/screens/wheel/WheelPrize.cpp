/*
 * Holds the six sectors of the wheel and draws, labels, announces and pays them. A draw turns the
 * current weights into a sector index, which Find turns back into a prize or null. Announcing and
 * paying are separate steps, so showing the notice credits nothing. Gold amounts and upgrade
 * levels are read from the live player data at each call, while the table itself is constant.
 */
#include "screens/wheel/WheelPrize.h"

#include <algorithm>
#include <numeric>

#include "core/numbers/StringHelper.h"
#include "engine/system/EngineLog.h"
#include "engine/system/Random.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "resources/audio/SoundControl.h"
#include "screens/rewards/GetRewardPanel.h"
#include "tables/language/TDLanguageTable.h"

namespace Zeb {
namespace {

using enum WheelPrize::Kind;

// The index in this table is the sector number, so reordering rows moves prizes on the wheel. The
// weights add up to 15, so sector 0 comes up in 2 of 15 draws while no upgrade is at its top.
constexpr std::array<WheelPrize, WheelPrize::REWARD_NUM> PRIZES{{
    {2, Gold, 400, GetRewardPanel::GOLD},
    {1, Levels, 5, "AutoCutSpeedLevelUp", UpgradeType::AutoCutSpeed},
    {3, Diamonds, 20, GetRewardPanel::DIAMONDS},
    {2, Levels, 15, "CriticalRateLevelUp", UpgradeType::CutPrice},
    {3, Gold, 250, GetRewardPanel::GOLD},
    {4, Diamonds, 10, GetRewardPanel::DIAMONDS},
}};

UpgradeInfo& UpgradeOf(const WheelPrize& prize) {
    return *PlayerInfoMgr::data()->GetUpgradeInfoHelper()->GetUpgradeInfoByType(prize.upgrade);
}

// Worked out anew at each call: at a cut price of 50, the first sector is worth 50 * 400 = 20000.
BigInteger GoldOf(const WheelPrize& prize) {
    return UpgradeInfoHelper::GetCutPrice() * prize.amount;
}

int CurrentWeight(const WheelPrize& prize) {
    return prize.kind == Levels && UpgradeOf(prize).IsMaxLevel() ? 0 : prize.weight;
}

}  // namespace

const std::array<WheelPrize, WheelPrize::REWARD_NUM>& WheelPrize::All() {
    return PRIZES;
}

// NO_PRIZE is 6, one past the last sector, so it fails the range check and gives null, as does a
// negative index.
const WheelPrize* WheelPrize::Find(int sector) {
    return sector >= 0 && sector < REWARD_NUM ? &PRIZES.at(sector) : nullptr;
}

int WheelPrize::GetRate() {
    Weights weights{};
    std::ranges::transform(PRIZES, weights.begin(), CurrentWeight);
    return GetRate(weights);
}

int WheelPrize::GetRate(const Weights& weights) {
    Weights sums{};
    std::inclusive_scan(weights.begin(), weights.end(), sums.begin());
    const int drawn = Random::Range(0, sums.back());
    // The running sums of the full table are 2, 3, 6, 8, 11, 15, and the first sum above the draw
    // wins: a draw of 3 gives sector 2. A weight of 0 repeats the sum before it and can never be
    // that first one. If all weights are 0, no sum exceeds a draw of 0 and the index is NO_PRIZE.
    const auto sector = static_cast<int>(std::ranges::upper_bound(sums, drawn) - sums.begin());
    if (sector == NO_PRIZE) EngineLog::Error("WEIGHT allocate is wrong!!!");
    return sector;
}

std::string WheelPrize::Label() const {
    if (kind == Gold) return StringHelper::FormatBigMoney(GoldOf(*this));
    return kind == Levels ? TDLanguageTable::GetFormat("WheelLevels", amount) : std::to_string(amount);
}

void WheelPrize::Announce() const {
    if (kind == Levels) {
        SoundControl::S()->PlayLevelUpSound();
        GetRewardPanel::Open(picture, TDLanguageTable::GetFormat("RewardLevels", amount));
    } else {
        SoundControl::S()->PlayGoldAddSound();
        GetRewardPanel::Open(picture, TDLanguageTable::GetFormat(kind == Gold ? "WheelGold" : "RewardAmount", Label()));
    }
}

// Keeps no record of having paid: each call credits the prize again, so the caller must call it
// once for a spin.
void WheelPrize::Pay() const {
    switch (kind) {
        case Gold: return PlayerInfoMgr::data()->AddGoldCount(GoldOf(*this), false);
        case Diamonds: return PlayerInfoMgr::data()->AddDiamondCount(amount);
        case Levels: return UpgradeOf(*this).AddLevel(amount);
    }
}

}  // namespace Zeb
