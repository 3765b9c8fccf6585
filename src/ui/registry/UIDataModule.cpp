/*
 * Lists the known panels in two constant tables and copies them into UIDataTable. On waking, the
 * module sets the path pattern and then registers both tables, switching the bundle mode before
 * each. The logo has its own entry point, because it is in neither table.
 */
#include "ui/registry/UIDataModule.h"

#include "ui/registry/UIDataTable.h"

namespace Zeb {
namespace {

// One table line; left as it is, a panel keeps no closed instance and is a singleton.
struct Row {
    UIKey uiID;
    const char* name;
    int cacheCount = 0;
    bool singleton = true;
};

// Registered in bundle mode, where "Common/MsgBoxPanel" is cut down to "MsgBoxPanel".
constexpr Row BUNDLED_PANELS[] = {
    {EngineUI::FloatMessagePanel, "Common/FloatMessagePanel", 1},
    {EngineUI::MsgBoxPanel, "Common/MsgBoxPanel", 1},
    {EngineUI::HighlightMaskPanel, "Guide/HighlightMaskPanel"},
    {EngineUI::GuideHandPanel, "Guide/GuideHandPanel"},
    {EngineUI::MaskPanel, "Common/MaskPanel", 1},
    {EngineUI::ColorFadeTransition, "Common/ColorFadeTransition", 1},
    {EngineUI::RatePanel, "Common/RatePanel", 1},
    {SDKUI::AdDisplayer, "Common/AdDisplayer", 1, false},
};

// Registered outside bundle mode, so the folders stay and "GamePanel/HomePanel" becomes
// "Resources/UI/Panels/GamePanel/HomePanel".
constexpr Row BUILT_IN_PANELS[] = {
    {UIID::HomePanel, "GamePanel/HomePanel"},
    {UIID::WorldUIPanel, "GamePanel/WorldUIPanel"},
    {UIID::OfflinePanel, "GamePanel/OfflinePanel", 1},
    {UIID::RotaryPanel, "GamePanel/RotaryPanel"},
    {UIID::StimulatePanel, "GamePanel/StimulatePanel"},
    {UIID::UnlockPanel, "GamePanel/UnlockPanel"},
    {UIID::BoxPanel, "GamePanel/BoxPanel"},
    {UIID::OpenCasePanel, "GamePanel/OpenCasePanel"},
    {UIID::OpenCasePanelAfter, "GamePanel/OpenCasePanelAfter"},
    {UIID::UpgradePromotePanel, "GamePanel/UpgradePromotePanel"},
    {UIID::RebornPanel, "GamePanel/RebornPanel"},
    {UIID::SettingPanel, "GamePanel/SettingPanel"},
    {UIID::GetRewardPanel, "GamePanel/GetRewardPanel"},
    {UIID::FlyRewardPanel, "GamePanel/FlyRewardPanel"},
    {UIID::LevelUpPanel, "GamePanel/LevelUpPanel"},
    {UIID::TapHandPanel, "GamePanel/TapHandPanel"},
};

// Gives no panel class, so panelClassType() is empty for these rows.
void Register(const Row& row) {
    UIDataTable::AddPanelData(row.uiID, std::nullopt, row.name, row.singleton, row.cacheCount);
}

}  // namespace

void UIDataModule::InitUIPath() {
    PanelData::PREFIX_PATH = PageData::PREFIX_PATH = "Resources/UI/Panels/{0}";
}

void UIDataModule::RegisterStaticPanel() {
    // Sets the pattern itself, so it does not depend on the module having woken.
    InitUIPath();
    UIDataTable::SetABMode(false);
    Register({UIID::LogoPanel, "LogoPanel/LogoPanel"});
}

void UIDataModule::RegisterAllPanel() {
    // Each row takes the mode in force when it is made, so the switch has to come before its loop.
    UIDataTable::SetABMode(true);
    for (const Row& row : BUNDLED_PANELS) Register(row);
    // Also leaves the mode off for whatever is registered afterwards.
    UIDataTable::SetABMode(false);
    for (const Row& row : BUILT_IN_PANELS) Register(row);
}

void UIDataModule::OnComAwake() {
    InitUIPath();
    RegisterAllPanel();
}

}  // namespace Zeb
