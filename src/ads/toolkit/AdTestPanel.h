#pragma once

#include <string>
#include <vector>

#include "ads/AdDefine.h"
#include "ui/panels/AbstractPanel.h"

namespace Zeb {

namespace Engine {
class Button;
class InputField;
class Text;
class Toggle;
}  // namespace Engine
class AdHandler;
class IAdAdapter;

/// One kind of ad on the test panel: the placement or slot to try, its buttons, and what its unit is doing.
class AdTestRow final : public Component {
public:
    static void Describe(Fields<AdTestRow>& fields);

    Handle<InputField> m_Input;
    Handle<Button> m_ShowButton;
    /// Hides a banner, or loads an ad of the other kinds.
    Handle<Button> m_ActionButton;
    Handle<Text> m_StateLabel;
    Handle<Text> m_DataLabel;
};

/// A debugging panel that lists the registered ad networks and lets one be chosen. Its buttons only tell what the
/// chosen network's unit for a placement is doing: nothing here loads or shows an ad. It has no registry row.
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
    std::vector<AdTestRow*> rows() const;
    void ShowState(AdTestRow* row) const;
    /// The chosen network's unit in the slot that the text names, directly or as a placement.
    AdHandler* FindUnit(const std::string& name) const;

    Handle<Button> m_CloseButton;
    Handle<Button> m_NativeBannerTestButton;
    std::vector<Handle<Toggle>> m_AdapterToggles;
    Handle<AdTestRow> m_BannerRow;
    Handle<AdTestRow> m_InterstitialRow;
    Handle<AdTestRow> m_RewardVideoRow;

    std::vector<IAdAdapter*> m_AllAdsAdapter;
    int m_SelectAdapterIndex = -1;
};

}  // namespace Zeb
