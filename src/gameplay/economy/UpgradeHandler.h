#pragma once

#include "gameplay/economy/ShopHandler.h"
#include "gameplay/economy/UpgradeInfo.h"

namespace Zeb {

/// Sells the levels of one upgrade.
class UpgradeHandler : public ShopHandler {
public:
    UpgradeInfo* info() const { return m_Info; }
    void SetInfo(UpgradeInfo* info) { m_Info = info; }

    bool isActionAble() const override;
    virtual bool isMaxLevel() const { return m_Info->IsMaxLevel(); }

    /// Buys one level. Some levels open the promotion panel, with the `UpgradeInfo*` and the int count it offers.
    void ProcessClickAction() override;
    /// Grants levels without payment.
    void ProcessClickAction(bool force, int level);

private:
    /// May veto a level.
    virtual bool OnProcessClickAction() { return true; }

    UpgradeInfo* m_Info = nullptr;
};

// Each kind has a class of its own, created by the kind's name.
class CutPriceHandler final : public UpgradeHandler {};
class CriticalChanceHandler final : public UpgradeHandler {};
class CriticalRateHandler final : public UpgradeHandler {};
class OfflineTimeHandler final : public UpgradeHandler {};
class AutoCutSpeedHandler final : public UpgradeHandler {};

/// A controller that controls nothing.
class BasicHandler {};

}  // namespace Zeb
