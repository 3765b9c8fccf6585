/*
 * Holds the controls of the star prompt, the star chosen last and the timer that ends the choice.
 * The panel object is reused, so OnOpen clears what an earlier opening left.
 */
#pragma once

#include <vector>

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Text.h"
#include "ui/panels/AbstractAnimPanel.h"

namespace Zeb {

/// Asks for one to five stars, and sends whoever gives five to the store.
class RatePanel final : public AbstractAnimPanel {
public:
    static void Describe(Fields<RatePanel>& fields);

    BackKeyCodeResult OnBackKeyDown() override;

private:
    void OnUIInit() override;
    void OnOpen() override;
    void OnPanelHideComplete() override;

    void OnStarToggle(int index, bool isOn);
    void LightStars(int count);
    void OnChoiceShown();
    void OnSubmitClick();
    void OpenStoreForTopRating();

    std::vector<Handle<Toggle>> m_StarToggles;
    Handle<Button> m_SubmitButton;
    Handle<Text> m_DescribeLabel;
    Handle<Image> m_SlideBg;
    // Counted from 0, and back to 0 once the choice has been acted on.
    int m_StarIndex = 0;
    // The latest timer started by a choice; -1 until the first one.
    int m_ChoiceTimer = -1;
};

}  // namespace Zeb
