#pragma once

#include <concepts>

#include "core/Prelude.h"
#include "engine/system/Names.h"

namespace Zeb {

/// The game's panels.
ZEB_ENUM(UIID, LogoPanel, HomePanel, WorldUIPanel, OfflinePanel, RotaryPanel, StimulatePanel, UnlockPanel, BoxPanel,
         OpenCasePanel, OpenCasePanelAfter, UpgradePromotePanel, RebornPanel, SettingPanel, GetRewardPanel,
         FlyRewardPanel, LevelUpPanel, TapHandPanel);

/// The framework's panels.
ZEB_ENUM(EngineUI, Engine = 100000, FloatMessagePanel, LightMessagePanel, MsgBoxPanel, TransitionPanel,
         HighlightMaskPanel, GuideHandPanel, GuidePanel, MaskPanel, ColorFadeTransition, ExitPanel, RatePanel);

/// The services' panels.
ZEB_ENUM(SDKUI, MIN = 200000, AdTestPanel, FBTestPanel, NativeBannerTestPanel, AdDisplayer, NativeAdPanel, FBLoginPanel,
         FBLogoutPanel, FBPlayerInfoPanel, FBRankPanel, CrossExtensionPanel, NativeAdHandlerPanel,
         PromotePanel = 200013, VideoADPanel);

/// A UI id from any of the three enumerations, which share one range of numbers, or a plain number.
class UIKey {
public:
    constexpr UIKey(int id) : m_Id(id) {}
    constexpr UIKey(UIID id) : m_Id(static_cast<int>(id)) {}
    constexpr UIKey(EngineUI id) : m_Id(static_cast<int>(id)) {}
    constexpr UIKey(SDKUI id) : m_Id(static_cast<int>(id)) {}

    constexpr int value() const { return m_Id; }
    bool operator==(const UIKey&) const = default;

private:
    int m_Id;
};

/// Stands for no panel, as a UI id and as a panel id.
inline constexpr int NO_PANEL = -1;

}  // namespace Zeb
