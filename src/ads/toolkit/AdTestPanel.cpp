/*
 * Builds a debugging view over the ad manager's live units: one toggle per registered adapter, and
 * three rows that each look up one unit. ShowState is where every path ends: a toggle that turns
 * on redraws all three rows, and a row's button redraws that row alone. FindUnit combines the
 * row's text with the adapter behind m_SelectAdapterIndex, so the index must be set before a row
 * can find anything. The units are only read.
 */
#include "ads/toolkit/AdTestPanel.h"

#include <algorithm>

#include "ads/AdsMgr.h"
#include "ads/display/AdPlacement.h"
#include "ads/units/AbstractAdsAdapter.h"
#include "core/text/Format.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Text.h"
#include "tables/service/TDAdConfigTable.h"
#include "tables/service/TDAdPlacementTable.h"
#include "ui/panels/UIMgr.h"

namespace Zeb {

void AdTestRow::Describe(Fields<AdTestRow>& fields) {
    fields.Add("m_Input", &AdTestRow::m_Input);
    fields.Add("m_ShowButton", &AdTestRow::m_ShowButton);
    fields.Add("m_ActionButton", &AdTestRow::m_ActionButton);
    fields.Add("m_StateLabel", &AdTestRow::m_StateLabel);
    fields.Add("m_DataLabel", &AdTestRow::m_DataLabel);
}

void AdTestPanel::Describe(Fields<AdTestPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Add("m_CloseButton", &AdTestPanel::m_CloseButton);
    fields.Add("m_NativeBannerTestButton", &AdTestPanel::m_NativeBannerTestButton);
    fields.Add("m_AdapterToggles", &AdTestPanel::m_AdapterToggles);
    fields.Add("m_BannerRow", &AdTestPanel::m_BannerRow);
    fields.Add("m_InterstitialRow", &AdTestPanel::m_InterstitialRow);
    fields.Add("m_RewardVideoRow", &AdTestPanel::m_RewardVideoRow);
}

std::string AdTestPanel::StateName(AdState state) {
    return state == AdState::Failed ? std::string() : ToText(state);
}

IAdAdapter* AdTestPanel::selectedAdapter() const {
    // The index is -1 until a toggle turns on. After that it comes from a handler bound only to
    // positions inside m_AllAdsAdapter, so no upper bound is checked.
    return m_SelectAdapterIndex < 0 ? nullptr : m_AllAdsAdapter[m_SelectAdapterIndex];
}

void AdTestPanel::OnUIInit() {
    m_CloseButton->onClick += Bind(this, &AdTestPanel::CloseSelfPanel);
    m_NativeBannerTestButton->onClick += [] { UIMgr::S()->OpenPanel(SDKUI::NativeBannerTestPanel); };
    m_BannerRow->m_Input->SetText("MainBanner");
    m_InterstitialRow->m_Input->SetText("MainInternitial");
    m_RewardVideoRow->m_Input->SetText("MainRewardVideo");
    for (AdTestRow* row : rows()) {
        const auto showState = Bind(this, &AdTestPanel::ShowState, row);
        row->m_ShowButton->onClick += showState;
        row->m_ActionButton->onClick += showState;
    }
    InitAdapterToggles();
}

void AdTestPanel::InitAdapterToggles() {
    m_AllAdsAdapter = AdsMgr::S()->adapters();
    // The template fixes the number of toggles. With five toggles and three adapters, toggles 3
    // and 4 are hidden and get no handler.
    for (int index = 0; index < std::ssize(m_AdapterToggles); ++index) {
        Toggle& toggle = *m_AdapterToggles[index];
        if (index >= std::ssize(m_AllAdsAdapter)) {
            toggle.object().SetActive(false);
            continue;
        }
        const IAdAdapter& adapter = *m_AllAdsAdapter[index];
        toggle.object().Find("Label")->GetComponent<Text>()->SetText(ClassName(typeid(adapter)));
        toggle.onValueChanged += Bind(this, &AdTestPanel::OnAdapterToggled, index);
        // The handler is attached first, so that a change raised by this call reaches
        // OnAdapterToggled and selects adapter 0.
        if (index == 0) toggle.SetIsOn(true);
    }
    // With no network to choose, the rows still say that nothing stands behind them.
    if (m_AllAdsAdapter.empty()) {
        for (AdTestRow* row : rows()) ShowState(row);
    }
}

void AdTestPanel::OnAdapterToggled(int index, bool isOn) {
    // Turning a toggle off keeps the last choice, so the index never goes back to -1.
    if (!isOn) return;
    m_SelectAdapterIndex = index;
    for (AdTestRow* row : rows()) ShowState(row);
}

std::vector<AdTestRow*> AdTestPanel::rows() const {
    return {m_BannerRow.get(), m_InterstitialRow.get(), m_RewardVideoRow.get()};
}

void AdTestPanel::ShowState(AdTestRow* row) const {
    const AdHandler* unit = FindUnit(row->m_Input->text());
    // A failed unit leaves this label empty, while a missing one shows the text of NONE; the data
    // label tells the two apart.
    row->m_StateLabel->SetText(StateName(unit ? unit->adState() : AdState::NONE));
    row->m_DataLabel->SetText(unit ? Format("{0}  eCPM {1}", unit->adConfig()->id, unit->ecpm()) : "No unit");
}

AdHandler* AdTestPanel::FindUnit(const std::string& name) const {
    const AdsMgr& ads = *AdsMgr::S();
    const AdPlacement* placement = ads.GetAdPlacement(name);
    // A placement stands for the slot in its adInterface0; text that names no placement is tried
    // as a slot name itself.
    const AdInterface* slot = ads.GetAdInterface(placement ? placement->data().adInterface0 : name);
    if (!slot || !selectedAdapter()) return nullptr;
    const auto& units = slot->GetHandlerList();
    // Takes the adapter's first unit in the slot's list order; any later units of the same adapter
    // are not reported.
    const auto found = std::ranges::find(units, selectedAdapter(), &AdHandler::adAdapter);
    return found == units.end() ? nullptr : *found;
}

}  // namespace Zeb
