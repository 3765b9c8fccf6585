#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/display/AdDisplayer.h"
#include "core/Run.h"
#include "engine/render/Graphics.h"
#include "engine/system/Preferences.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "support/Game.h"
#include "tables/game/TDWeaponFuritTable.h"
#include "ui/registry/UIDataTable.h"

namespace Zeb::Testing {
namespace {

/// Every row of the panel registry, across the three enumerations that share its ids.
std::vector<UIKey> RegisteredPanels() {
    std::vector<UIKey> ids;
    const auto collect = [&]<class E>(E) {
        for (const E id : EnumValues<E>()) {
            if (UIDataTable::Get(id)) ids.emplace_back(id);
        }
    };
    collect(UIID{});
    collect(EngineUI{});
    collect(SDKUI{});
    return ids;
}

std::string NameOf(UIKey id) {
    return UIDataTable::Get(id)->shortName();
}

/// What the game itself hands each panel that needs something to show.
EventArgs ArgumentsFor(UIKey id) {
    PlayerInfo& player = *PlayerInfoMgr::data();
    switch (id.value()) {
        case static_cast<int>(UIID::LogoPanel): return EventArgs::Of(Zeb::Run<>([] {}));
        case static_cast<int>(UIID::OfflinePanel): return EventArgs::Of(600);
        case static_cast<int>(UIID::UpgradePromotePanel):
            return EventArgs::Of(player.GetUpgradeInfoHelper()->GetUpgradeInfoByType(UpgradeType::CutPrice), 3);
        case static_cast<int>(UIID::GetRewardPanel): return EventArgs::Of(TDWeaponFuritTable::GetData(102));
        case static_cast<int>(EngineUI::FloatMessagePanel): return EventArgs::Of(std::string("Well cut!"));
        case static_cast<int>(SDKUI::AdDisplayer):
            return EventArgs::Of(AdDisplayer::Builder().SetPlacementID("MainInter"));
        default: return {};
    }
}

// In one run of the game, as a player may open them one after another.
TEST(RegisteredPanels, EachOpensDrawsAndClosesWithoutAWarning) {
    SkipTutorial();
    // The rating question would open beside the level-up panel.
    Preferences::SetInt("HasRate", 1);
    StartGame();
    const std::vector<UIKey> ids = RegisteredPanels();
    // The logo panel, seven of the framework's, the ad display and sixteen of the game's.
    EXPECT_EQ(ids.size(), 25);

    for (const UIKey id : ids) {
        SCOPED_TRACE(NameOf(id));
        const LogCapture log;
        bool opened = false;
        UIMgr::S()->OpenPanel(id, Zeb::Run<AbstractPanel*>([&](AbstractPanel*) { opened = true; }), ArgumentsFor(id));
        RunFor(1);
        ASSERT_TRUE(opened);
        // Drawn once, as a player would see it.
        Graphics::CaptureScreen();
        // A transition, for one, closes itself once it has played.
        if (AbstractPanel* panel = UIMgr::S()->FindPanel(id)) UIMgr::S()->ClosePanel(panel);
        RunFor(1);
        const AbstractPanel* left = UIMgr::S()->FindPanel(id);
        EXPECT_FALSE(left && left->hasOpen());
        EXPECT_THAT(log.lines(Severity::Warning), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace Zeb::Testing
