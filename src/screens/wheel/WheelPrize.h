#pragma once

#include <array>
#include <string>
#include <string_view>

#include "gameplay/economy/UpgradeInfo.h"

namespace Zeb {

/// What one sector of the lucky wheel holds.
struct WheelPrize {
    enum class Kind { Gold, Diamonds, Levels };
    static constexpr int REWARD_NUM = 6;

    /// Anticlockwise from the top.
    static const std::array<WheelPrize, REWARD_NUM>& All();
    /// The sector drawn when the weights allow none; it pays nothing.
    static constexpr int NO_PRIZE = REWARD_NUM;
    using Weights = std::array<int, REWARD_NUM>;

    /// Draws a sector by weight. Levels of an upgrade that is at its top are never drawn.
    static int GetRate();
    /// Draws a sector by these weights, or NO_PRIZE when none can be drawn.
    static int GetRate(const Weights& weights);
    /// The prize of a sector, or null for NO_PRIZE.
    static const WheelPrize* Find(int sector);

    /// What is written on the sector.
    std::string Label() const;
    /// Plays its sound and opens the reward notice.
    void Announce() const;
    void Pay() const;

    int weight = 0;
    Kind kind = Kind::Gold;
    /// Cuts' worth of gold, diamonds or levels.
    int amount = 0;
    /// The reward notice's picture.
    std::string_view picture;
    UpgradeType upgrade = UpgradeType::CutPrice;
};

}  // namespace Zeb
