#pragma once

#include "core/numbers/BigInteger.h"
#include "screens/DialogPanel.h"

namespace Zeb {

class ItemInfo;

/// Pays for a finished level. A video multiplies the gold and adds the next fruit or weapon; during the tutorial that
/// prize comes free.
class LevelUpPanel final : public DialogPanel {
public:
    static void Describe(Fields<LevelUpPanel>& fields);

private:
    void OnUIInit() override;
    void OnPanelOpen(const EventArgs& args) override;

    void ShowGold(bool isTutorial);
    void ShowPrize();
    void OnNormalGetButtonClick();
    void OnADGetButtonClick();
    void PayWithPrize(int multiplier);

    Handle<Button> m_CancelButton;
    Handle<Button> m_NormalGetButton;
    Handle<Button> m_ADGetButton;
    Handle<Text> m_NormalGoldText;
    Handle<Text> m_ADGoldText;
    Handle<Image> m_FruitIcon;
    /// Takes the prize's place once the player owns everything.
    Handle<SceneObject> m_GoldIcon;
    Handle<Text> m_PrizeText;
    Handle<SceneObject> m_ADButtonIcon;
    Handle<Text> m_ClaimFiveText;
    BigInteger m_NormalGoldReward;
    Handle<ItemInfo> m_Prize;
};

}  // namespace Zeb
