#pragma once

#include "engine/widgets/text/Text.h"
#include "gameplay/economy/UpgradeHandler.h"
#include "gameplay/shop/ShopButton.h"

namespace Zeb {

/// The shop's row for one upgrade.
class UpgradeButton final : public ShopButton {
public:
    static void Describe(Fields<UpgradeButton>& fields);

    /// Draws the row, unless it shows that controller already.
    void SetUpgradeHandler(AbstractPanel* panel, UpgradeHandler* handler);

    Handle<Text> m_LevelTitleText;
    /// Free for the template's own use.
    Handle<Text> m_TitleText;
    Handle<Text> m_ValueText;
    Handle<Text> m_CostText;
    Handle<Image> m_GoldIcon;

private:
    UpgradeHandler& upgrade() const { return static_cast<UpgradeHandler&>(*handler()); }
    Image* icon() const override { return m_GoldIcon; }
    void Draw(ButtonUpdater& updater) override;
    /// A rebirth and the wheel's prizes change the level without a word.
    bool IsOutdated() const override { return upgrade().info()->GetLevel() != m_DrawnLevel; }

    int m_DrawnLevel = 0;
};

}  // namespace Zeb
