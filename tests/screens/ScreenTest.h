#pragma once

#include <gmock/gmock.h>

#include "engine/system/Preferences.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Text.h"
#include "gameplay/cutting/KnifeControl.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "support/Game.h"
#include "support/Panels.h"

namespace Zeb::Testing {

/// The running game, with a knife that earns nothing, so that what the panels pay can be counted.
class ScreenTest : public testing::Test {
protected:
    ScreenTest() {
        DestroyNow(&KnifeControl::S()->object());
        // The rating question would stand in front of the level-up panel.
        Preferences::SetInt("HasRate", 1);
    }
    void TearDown() override { EXPECT_THAT(log.errors(), testing::IsEmpty()); }

    std::string GoldGained() const { return (player.GetGoldCount() - goldAtStart).ToString(); }
    UpgradeInfo& Upgrade(UpgradeType type) const { return *player.GetUpgradeInfoHelper()->GetUpgradeInfoByType(type); }
    static std::string TextOf(const Component& panel, std::string_view field) {
        return FieldObject(panel, field).GetComponent<Text>()->text();
    }
    static Handle<Button> ButtonOf(const Component& panel, std::string_view field) {
        return FieldObject(panel, field).GetComponent<Button>();
    }

    LogCapture log;
    AbstractPanel& home = (SkipTutorial(), StartGame());
    PlayerInfo& player = *PlayerInfoMgr::data();
    BigInteger goldAtStart = player.GetGoldCount();
};

}  // namespace Zeb::Testing
