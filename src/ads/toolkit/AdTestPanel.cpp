#include "ads/toolkit/AdTestPanel.h"

#include "ads/AdsMgr.h"
#include "ads/units/AbstractAdsAdapter.h"
#include "core/text/Format.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Text.h"
#include "ui/panels/UIMgr.h"

namespace Zeb {

void AdTestPanel::Describe(Fields<AdTestPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Add("m_CloseButton", &AdTestPanel::m_CloseButton);
    fields.Add("m_NativeBannerTestButton", &AdTestPanel::m_NativeBannerTestButton);
    fields.Add("m_AdapterToggles", &AdTestPanel::m_AdapterToggles);
    fields.Add("m_BannerInput", &AdTestPanel::m_BannerInput);
    fields.Add("m_InterstitialInput", &AdTestPanel::m_InterstitialInput);
    fields.Add("m_RewardVideoInput", &AdTestPanel::m_RewardVideoInput);
}

std::string AdTestPanel::StateName(AdState state) {
    return state == AdState::Failed ? std::string() : ToText(state);
}

IAdAdapter* AdTestPanel::selectedAdapter() const {
    return m_SelectAdapterIndex < 0 ? nullptr : m_AllAdsAdapter[m_SelectAdapterIndex];
}

void AdTestPanel::OnUIInit() {
    m_CloseButton->onClick += Bind(this, &AdTestPanel::CloseSelfPanel);
    m_NativeBannerTestButton->onClick += [] { UIMgr::S()->OpenPanel(SDKUI::NativeBannerTestPanel); };
    m_BannerInput->SetText("MainBanner");
    m_InterstitialInput->SetText("MainInternitial");
    m_RewardVideoInput->SetText("MainRewardVideo");
    InitAdapterToggles();
}

void AdTestPanel::InitAdapterToggles() {
    m_AllAdsAdapter = AdsMgr::S()->adapters();
    for (int index = 0; index < std::ssize(m_AdapterToggles); ++index) {
        Toggle& toggle = *m_AdapterToggles[index];
        if (index >= std::ssize(m_AllAdsAdapter)) {
            toggle.object().SetActive(false);
            continue;
        }
        const IAdAdapter& adapter = *m_AllAdsAdapter[index];
        toggle.object().Find("Label")->GetComponent<Text>()->SetText(ClassName(typeid(adapter)));
        toggle.onValueChanged += Bind(this, &AdTestPanel::OnAdapterToggled, index);
        if (index == 0) toggle.SetIsOn(true);
    }
}

void AdTestPanel::OnAdapterToggled(int index, bool isOn) {
    if (isOn) m_SelectAdapterIndex = index;
}

}  // namespace Zeb
