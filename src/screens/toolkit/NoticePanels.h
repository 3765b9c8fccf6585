#pragma once

#include "screens/DialogPanel.h"

// Panels that only show something, for a tutorial table to open by name.
namespace Zeb {

/// Shows one of seven boxes, picked at random.
class BoxPanel final : public DialogPanel {
public:
    static void Describe(Fields<BoxPanel>& fields);

    /// Brings out a second button that closes the panel.
    void GetRewardBtn();

private:
    void OnUIInit() override;
    void OnOpen() override;

    Handle<Button> CloseBoxPanelBtn;
    Handle<Button> GetBtn;
    /// Its children are the pictures.
    Handle<SceneObject> BG;
};

/// Tells of something newly unlocked.
class UnlockPanel final : public DialogPanel {
public:
    static void Describe(Fields<UnlockPanel>& fields);

private:
    void OnUIInit() override;

    Handle<Button> CloseUnlockPanelBtn;
};

/// Cheers the player on.
class StimulatePanel final : public DialogPanel {
public:
    static void Describe(Fields<StimulatePanel>& fields);

private:
    void OnUIInit() override;

    Handle<Button> CloseBtn;
};

}  // namespace Zeb
