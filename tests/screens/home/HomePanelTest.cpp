/*
 * Changes the player's data or sends events in a running game, then reads the outcome from the
 * home panel's widgets, the player, event notices and the saved file. The fixture starts the game
 * before each of its tests and measures gold from that moment. The test of a loaded save does
 * without the fixture, since its file must be in place before the game starts.
 */
#include <gmock/gmock.h>

#include "engine/Frame.h"
#include "engine/render/Material.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/text/Text.h"
#include "gameplay/cutting/KnifeControl.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "resources/serialize/SerializeHelper.h"
#include "screens/home/BoxOffer.h"
#include "screens/home/BuffCountDown.h"
#include "screens/home/BuffOffer.h"
#include "screens/home/GoldAnim.h"
#include "support/Ads.h"
#include "support/Game.h"
#include "support/Touch.h"

namespace Zeb::Testing {
namespace {

using testing::ElementsAre;

/// The running game, with a knife that earns nothing.
class HomePanelTest : public testing::Test {
protected:
    // The members are initialised before this body runs, so the game is already up and the knife
    // exists.
    HomePanelTest() { DestroyNow(&KnifeControl::S()->object()); }
    // An error logged at any time in a test fails it here, even if its own checks pass.
    void TearDown() override { EXPECT_THAT(log.errors(), testing::IsEmpty()); }

    std::string Gold() const { return (player.GetGoldCount() - goldAtStart).ToString(); }
    SceneObject& BoxOfferWidget() const { return FieldObject(*home.GetComponent<BoxOffer>(), "m_BoxesReward"); }

    // The order of these members matters: the log listens before the game starts, and the player
    // and the starting gold are read only once it runs.
    LogCapture log;
    // The comma makes SkipTutorial run before StartGame.
    AbstractPanel& home = (SkipTutorial(), StartGame());
    PlayerInfo& player = *PlayerInfoMgr::data();
    BigInteger goldAtStart = player.GetGoldCount();
};

// After three announcements at 0 the total grows by 3, 3, 1, 3 and 3. The first three steps make
// up the 7, as two halves and the odd 1; the last two make up the 4 and the 2 added in the same
// frame, as 6.
TEST_F(HomePanelTest, FlyingGoldIsCreditedInHalvesAndInFull) {
    std::vector<std::string> totals;
    EventSystem::S()->Register(EventID::OnGoldCountUpdate, [&] { totals.push_back(Gold()); });
    player.AddGoldCount(7, true);
    RunFor(0.1);
    player.AddGoldCount(4, true);
    player.AddGoldCount(2, true);
    RunFor(0.1);
    const SceneObject& flyers = FieldObject(*home.GetComponent<GoldAnim>(), "m_GoldParent");
    EXPECT_EQ(flyers.child(0).GetComponentInChildren<Text>()->text(), "+3");
    RunFor(2);
    // Each flight is announced at once, before any of it is credited.
    EXPECT_THAT(totals, ElementsAre("0", "0", "0", "3", "6", "7", "10", "13"));
    EXPECT_EQ(flyers.childCount(), 0);
}

TEST_F(HomePanelTest, TheLevelGiftIsGreyAndShutUntilTheBarIsFull) {
    // Reads the button's state and its picture's shader value together, since both have to change
    // at the same moment: false goes with 1 (grey), true with 0.
    const auto gift = [&] {
        const SceneObject& image = FieldObject(home, "m_GetRewardButtonImage");
        return std::pair(FieldObject(home, "m_GetRewardButton").GetComponent<Button>()->interactable(),
                         image.GetComponent<Image>()->material()->GetFloat("_Toggle"));
    };
    EXPECT_EQ(gift(), std::pair(false, 1.0F));
    player.AddCutCount(player.GetLevelUpCutCount());
    EXPECT_EQ(gift(), std::pair(true, 0.0F));
    // Gaining a level empties the bar, so the gift shuts again.
    player.AddLevel(1, 1);
    EXPECT_EQ(gift(), std::pair(false, 1.0F));
}

TEST_F(HomePanelTest, GoldInFlightIsInThePauseSaveAndTheQuitSaveOnce) {
    // Reads the gold from the save, not from the running player, who may still lack what is in
    // flight.
    const auto savedGold = [this] { return BigInteger(SavedPlayer().At("m_GoldCountStr").AsString()) - goldAtStart; };
    player.AddGoldCount(101, true);
    RunFor(0.2);
    player.AddGoldCount(10, true);
    Frame::SetPaused(true);
    EXPECT_EQ(savedGold().ToString(), "111");
    Frame::SetPaused(false);
    // Lets the 111 land after they were saved. Were they credited a second time, the quit save
    // would hold more than 111 + 1000 = 1111.
    RunFor(1);
    player.AddGoldCount(1000, true);
    Frame::Quit();
    EXPECT_EQ(savedGold().ToString(), "1111");
}

TEST_F(HomePanelTest, ABuffThatIsBoughtAgainRestartsWithoutASecondStart) {
    std::vector<bool> notices;
    EventSystem::S()->Register(EventID::CriticalState,
                               [&](int, const EventArgs& args) { notices.push_back(args.Get<bool>(0)); });
    BuffOffer& buffs = *home.GetComponent<BuffOffer>();
    buffs.ShowBuffCountDown(BuffType::CriticalState, 5);
    RunFor(4);
    // Bought again at 4 s, the buff now ends at 4 + 5 = 9 s. At 8 s it must still be on, though
    // the first purchase would have run out at 5 s; at 9.1 s the one `false` has come.
    buffs.ShowBuffCountDown(BuffType::CriticalState, 5);
    RunFor(4);
    EXPECT_THAT(notices, ElementsAre(true));
    RunFor(1.1);
    EXPECT_THAT(notices, ElementsAre(true, false));
}

TEST(HomePanelSave, ASavedBuffOrBoxLastsNoLongerThanAFreshOne) {
    // The most seconds an int holds is no whole float, and an offer of 68 years is none the game makes.
    const Json save = Json::Parse(R"({"m_BuffTypes": [2], "m_BuffTimes": [2147483647],
        "m_BoxesType": 1, "m_BoxesMessage": "50", "m_BoxesTime": 2147483647})");
    ASSERT_TRUE(SerializeHelper::SerializeJson(PlayerInfoMgr::dataFilePath(), &save, true));
    std::vector<bool> notices;
    // Registered before the game starts, so that the notice of the restored buff is heard too.
    EventSystem::S()->Register(EventID::CriticalState,
                               [&](int, const EventArgs& args) { notices.push_back(args.Get<bool>(0)); });
    SkipTutorial();
    const AbstractPanel& home = StartGame();
    const SceneObject& buff = FieldObject(*home.GetComponent<BuffOffer>(), "m_CountDownList");
    const SceneObject& box = FieldObject(*home.GetComponent<BoxOffer>(), "m_BoxesReward");
    EXPECT_EQ(buff.Find("Label")->GetComponent<Text>()->text(), "00:00:44");
    EXPECT_TRUE(box.activeSelf());
    // One full fresh countdown must be enough to end both the buff and the box.
    RunFor(BuffCountDown::BUFF_COUNT_DOWN);
    EXPECT_THAT(notices, ElementsAre(true, false));
    EXPECT_FALSE(box.activeSelf());
}

TEST_F(HomePanelTest, ABoxPaysWhatWasTappedAndLapsesOtherwise) {
    EventSystem::S()->Send(EventID::BoxesOpen, PropType::Weapon, 1);
    // Nobody taps the weapon box, so it is gone after 21 s and its weapon stays locked.
    RunFor(21);
    EXPECT_FALSE(BoxOfferWidget().activeSelf());

    EventSystem::S()->Send(EventID::BoxesOpen, PropType::Fruit, 3);
    RunFor(3);
    Tap(BoxOfferWidget());
    // This offer arrives while the video for the fruit is open. The fruit that was tapped must be
    // paid, and none of the 50 gold.
    EventSystem::S()->Send(EventID::BoxesOpen, PropType::Gold, BigInteger(50));
    ASSERT_TRUE(CloseAd(Watch::ToTheEnd));
    EXPECT_TRUE(player.m_FruitInfoList[3]->GetIsUnlock());
    EXPECT_FALSE(player.m_WeaponInfoList[1]->GetIsUnlock());
    EXPECT_EQ(Gold(), "0");
}

}  // namespace
}  // namespace Zeb::Testing
