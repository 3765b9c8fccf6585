#include <gmock/gmock.h>

#include "app/input/InputModule.h"
#include "core/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/widgets/text/Text.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "support/Game.h"

namespace Zeb::Testing {
namespace {

/// Holds the key down for a few frames, and gives the frame of its release.
void Press(Key key) {
    Input::PostKey(key, true);
    RunFrames(3);
    Input::PostKey(key, false);
    RunFrames();
}

bool Shows(std::string_view text) {
    for (const auto& root : Scene::roots()) {
        for (const Text* label : root->GetComponentsInChildren<Text>()) {
            if (label->text() == text) return true;
        }
    }
    return false;
}

TEST(InputModule, TheShortcutsDoNothingInAProgramThatDoesNotAllowThem) {
    SkipTutorial();
    StartGame();
    const PlayerInfo& player = *PlayerInfoMgr::data();
    int rebirths = 0;
    EventSystem::S()->Register(EventID::Reborn, [&rebirths](int, const EventArgs&) { ++rebirths; });
    Press(Key::F1);
    Press(Key::F6);
    EXPECT_LT(player.GetGoldCount(), BigInteger(1000));
    EXPECT_EQ(rebirths, 0);
}

// The knife cuts on its own meanwhile, so gold and cuts are only bounded.
TEST(InputModule, EachShortcutActsOnceWhenItsKeyIsReleased) {
    InputModule::AllowDeveloperKeys(true);
    SkipTutorial();
    StartGame();
    const PlayerInfo& player = *PlayerInfoMgr::data();
    const BigInteger fortune("100000000000000000000000");
    const BigInteger gold = player.GetGoldCount();
    const int diamonds = player.GetDiamondCount();
    Input::PostKey(Key::F1, true);
    RunFrames(10);
    EXPECT_LT(player.GetGoldCount(), gold + fortune);
    Input::PostKey(Key::F1, false);
    RunFrames();
    EXPECT_GE(player.GetGoldCount(), gold + fortune);
    EXPECT_LT(player.GetGoldCount(), gold + fortune + fortune);
    EXPECT_EQ(player.GetDiamondCount(), diamonds + 50);

    // The first level asks for fewer than 100 cuts, so these fill its bar.
    ASSERT_LT(player.GetLevelUpCutCount(), 100);
    Press(Key::F2);
    EXPECT_TRUE(player.GetCutCountReward());

    Press(Key::F3);
    RunFrames(10);
    EXPECT_TRUE(Shows("AD Is Not Ready"));

    int rebirths = 0;
    EventSystem::S()->Register(EventID::Reborn, [&rebirths](int, const EventArgs&) { ++rebirths; });
    Press(Key::F5);
    EXPECT_EQ(rebirths, 0);
    Press(Key::F6);
    EXPECT_EQ(rebirths, 1);
}

}  // namespace
}  // namespace Zeb::Testing
