#pragma once

#include "screens/DialogPanel.h"

namespace Zeb {

/// Offers the next life and its larger profit multiplier: for all the player's gold, or with a video for half of it.
class RebornPanel final : public DialogPanel {
public:
    static void Describe(Fields<RebornPanel>& fields);

private:
    void OnUIInit() override;
    void OnPanelOpen(const EventArgs& args) override;

    void ShowBG();
    void PaintButtons();
    void OnNormalRebornButtonClick();
    void OnSuperRebornButtonClick();
    void Reborn(bool superReborn);

    Handle<Button> m_NormalRebornButton;
    Handle<Button> m_SuperRebornButton;
    Handle<Button> m_BG1CancelButton;
    Handle<Button> m_BG2CancelButton;
    /// The offer.
    Handle<SceneObject> m_BG1;
    /// What is shown in the last life.
    Handle<SceneObject> m_BG2;
    Handle<Text> m_BeforeIcomRateText;
    Handle<Text> m_AfterIncomRateText;
    Handle<Text> m_PriceText;
    Handle<Text> m_MaxIncomRate;
};

}  // namespace Zeb
