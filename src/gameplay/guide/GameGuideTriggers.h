#pragma once

#include "core/numbers/BigInteger.h"
#include "tutorial/triggers/GuideTriggers.h"

// The triggers that watch this game's player.

namespace Zeb {

/// Ready while the player is new. Once its guide or step has ended, the player is no longer new.
class FirstStartTrigger final : public ListeningTrigger {
public:
    bool isReady() const override;
    void SetParam(const GuideParams& /*params*/) override {}

private:
    void OnStartWatching() override;
    void OnStopWatching() override;
    void OnFirstStart();
};

/// Ready once the player's gold reaches what an upgrade of one kind cost when the trigger was made.
class MoneyTrigger final : public RecheckingTrigger {
public:
    MoneyTrigger() : RecheckingTrigger(EventID::OnGoldCountUpdate) {}
    bool isReady() const override;
    /// [0] the upgrade kind, as a number.
    void SetParam(const GuideParams& params) override;

private:
    BigInteger m_TriggerMoney;
    int m_Index = -1;
};

/// Ready once the player has made the cuts that the next level needed when the trigger was given its parameters.
class CutCountTrigger final : public RecheckingTrigger {
public:
    CutCountTrigger() : RecheckingTrigger(EventID::RefreshCutCount) {}
    bool isReady() const override;
    void SetParam(const GuideParams& params) override;

private:
    int m_TriggerCutCount = 0;
};

/// Ready while the reward of a full bar of cuts waits to be taken: a step that points at it must not outlast it.
class CutCountRewardTrigger final : public RecheckingTrigger {
public:
    CutCountRewardTrigger() : RecheckingTrigger(EventID::GetCutCountReward) {}
    bool isReady() const override;
    void SetParam(const GuideParams& /*params*/) override {}
};

}  // namespace Zeb
