#pragma once

#include <string>
#include <vector>

#include "ads/AdDefine.h"
#include "ui/panels/AbstractPanel.h"

namespace Zeb {

namespace Engine {
class Button;
class InputField;
class Toggle;
}  // namespace Engine
class IAdAdapter;

/// A debugging panel that lists the registered ad networks and lets one be chosen. It has no registry row.
class AdTestPanel final : public AbstractPanel {
public:
    static void Describe(Fields<AdTestPanel>& fields);

    /// For the state labels; empty for a failed unit.
    static std::string StateName(AdState state);

    /// Null while there is no network.
    IAdAdapter* selectedAdapter() const;

private:
    void OnUIInit() override;
    void InitAdapterToggles();
    void OnAdapterToggled(int index, bool isOn);

    Handle<Button> m_CloseButton;
    Handle<Button> m_NativeBannerTestButton;
    std::vector<Handle<Toggle>> m_AdapterToggles;
    Handle<InputField> m_BannerInput;
    Handle<InputField> m_InterstitialInput;
    Handle<InputField> m_RewardVideoInput;

    std::vector<IAdAdapter*> m_AllAdsAdapter;
    int m_SelectAdapterIndex = -1;
};

}  // namespace Zeb
