/*
 * Opens the reward dialogs with chosen arguments, presses their buttons through onClick, ends the
 * video where there is one, and compares the player's gold, diamonds, levels and unlocks with what
 * they were before. The toast tests judge the drawn picture instead, by the colour of one pixel.
 * Videos are ended by CloseAd, which says how much was watched. The shared fixture fails a test
 * that leaves errors in the log, so an expected error has to be cleared.
 */
#include "ads/display/VideoOffer.h"
#include "engine/render/Graphics.h"
#include "engine/render/Images.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/graphics/Image.h"
#include "screens/ScreenTest.h"
#include "support/Ads.h"
#include "ui/toast/FloatMessage.h"

namespace Zeb::Testing {
namespace {

using testing::EndsWith;

using RewardPanelsTest = ScreenTest;

// One way to close a dialog: what it is opened with, the button pressed, whether a video must be
// watched first, and the gold and diamonds that one payment moves.
struct Payment {
    UIID panel;
    int argument;
    std::string_view button;
    bool byVideo;
    std::string_view gold;
    int diamondsSpent;
};

TEST_F(RewardPanelsTest, EachOpeningPaysOnceHoweverOftenItsButtonsArePressed) {
    // Marks the dialogs that are opened with empty arguments.
    constexpr int NO_ARGUMENT = -1;
    // With a cut price of 1: 130 s away pay 130, and a level pays ten cuts.
    const Payment payments[] = {
        {UIID::OfflinePanel, 130, "m_CloseButton", false, "130", 0},
        {UIID::OfflinePanel, 130, "m_WatchButton", true, "130", 0},
        {UIID::OfflinePanel, 130, "m_BuyButton", false, "390", 20},
        {UIID::LevelUpPanel, NO_ARGUMENT, "m_NormalGetButton", false, "10", 0},
        {UIID::LevelUpPanel, NO_ARGUMENT, "m_CancelButton", false, "10", 0},
        {UIID::LevelUpPanel, NO_ARGUMENT, "m_ADGetButton", true, "50", 0},
    };
    // Enough for every row to charge 20, 120 in all, so a purchase that is wrongly charged twice
    // is not hidden by a lack of diamonds.
    player.AddDiamondCount(20 * static_cast<int>(std::size(payments)));
    for (const Payment& payment : payments) {
        SCOPED_TRACE(payment.button);
        const BigInteger goldBefore = player.GetGoldCount();
        const int diamondsBefore = player.GetDiamondCount();
        const AbstractPanel& panel = OpenAndSettle(
            payment.panel, payment.argument == NO_ARGUMENT ? EventArgs() : EventArgs::Of(payment.argument));
        // A handle, not a reference: the dialog may be destroyed while the frames below run, and
        // the handle is tested before the last press.
        const Handle<Button> button = ButtonOf(panel, payment.button);
        // Twice in one frame, then again on the way out.
        button->onClick();
        button->onClick();
        if (payment.byVideo) {
            ASSERT_TRUE(CloseAd(Watch::ToTheEnd));
        }
        RunFrames(3);
        if (button) button->onClick();
        // The late press may or may not have brought up another video, so the result is ignored.
        // If there is one, it is watched to the end, so that a second payment would show in the
        // sums.
        if (payment.byVideo) (void)CloseAd(Watch::ToTheEnd);
        RunFor(1);

        EXPECT_EQ((player.GetGoldCount() - goldBefore).ToString(), payment.gold);
        EXPECT_EQ(diamondsBefore - player.GetDiamondCount(), payment.diamondsSpent);
        EXPECT_EQ(UIMgr::S()->FindPanel(payment.panel), nullptr);
    }
}

TEST_F(RewardPanelsTest, TimeAwayIsPaidUpToTheOfflineTimeUpgradesLimit) {
    struct Case {
        int level;
        int secondsAway;
        std::string_view shown;
        std::string_view paid;
    };
    // The limits of these levels are 30, 60 and 140 minutes.
    for (const auto& [level, secondsAway, shown, paid] :
         {Case{1, 45, "45s", "45"}, Case{1, 125, "2m5s", "125"}, Case{1, 5000, "30m0s", "1.80K"},
          Case{4, 5000, "1h0m0s", "3.60K"}, Case{12, 3725, "1h2m5s", "3.72K"}}) {
        SCOPED_TRACE(shown);
        // Set before the dialog opens, so that it opens under the new limit.
        Upgrade(UpgradeType::OfflineTime).SetLevel(level);
        const AbstractPanel& panel = OpenAndSettle(UIID::OfflinePanel, EventArgs::Of(secondsAway));
        EXPECT_EQ(TextOf(panel, "m_OfflineTime"), shown);
        EXPECT_EQ(TextOf(panel, "m_OfflineReward"), paid);
        ButtonOf(panel, "m_CloseButton")->onClick();
        RunFor(1);
    }
}

TEST_F(RewardPanelsTest, TooFewDiamondsBuyNothingAndAnUnfinishedVideoPaysNothing) {
    // One short of the 20 that the purchase costs.
    player.AddDiamondCount(19);
    const AbstractPanel& panel = OpenAndSettle(UIID::OfflinePanel, EventArgs::Of(130));
    ButtonOf(panel, "m_BuyButton")->onClick();
    ButtonOf(panel, "m_WatchButton")->onClick();
    ASSERT_TRUE(CloseAd(Watch::NotAtAll));
    RunFor(1);
    EXPECT_EQ(GoldGained(), "0");
    EXPECT_EQ(player.GetDiamondCount(), 19);
    // Neither the refused purchase nor the broken-off video may close the dialog, so the player
    // can still choose.
    EXPECT_TRUE(panel.hasOpen());
}

/// The toast now flying, whose text is `text`.
SceneObject& FlyingToast(std::string_view text) {
    // A reference has to be returned, so a missing toast throws and ends the test; a wrong text is
    // only recorded as a failed check.
    const AbstractPanel* toasts = UIMgr::S()->FindPanel(EngineUI::FloatMessagePanel);
    if (!toasts) throw std::runtime_error("No toast is shown");
    SceneObject& toast = FieldObject(*toasts, "m_Root").child(0);
    EXPECT_EQ(toast.GetComponentInChildren<Text>()->text(), text);
    return toast;
}

/// The toast's left end lies over a dialog's ribbon and clear of its words: its own dark brown must show there, not
/// the ribbon's red nor the dialog's dimming.
void ExpectDrawnOnTop(SceneObject& toast) {
    // Samples a quarter of the toast's height in from its left edge, halfway down: a toast 80
    // pixels high whose left edge is at 100 is read at 120.
    const Rect area = RectTransform::Of(&toast)->screenRect();
    const glm::ivec3 seen(Images::PixelAt(Graphics::CaptureScreen(), static_cast<int>(area.x + area.height / 4),
                                          static_cast<int>(area.center().y)));
    // The brown is 74, 36, 16. Each channel may be off by 16, so red passes from 58 to 90. The
    // colour seen is printed on failure.
    const glm::ivec3 off = glm::abs(seen - glm::ivec3(0x4A, 0x24, 0x10));
    EXPECT_LE(std::max({off.r, off.g, off.b}), 16) << seen.r << " " << seen.g << " " << seen.b;
}

TEST_F(RewardPanelsTest, TheToastOfAnUnfinishedVideoIsDrawnOverTheDialogThatOfferedIt) {
    const AbstractPanel& panel = OpenAndSettle(UIID::LevelUpPanel);
    ButtonOf(panel, "m_ADGetButton")->onClick();
    ASSERT_TRUE(CloseAd(Watch::NotAtAll));
    // Long enough for the toast to appear, short enough for it to be still in flight.
    RunFor(0.3);
    ExpectDrawnOnTop(FlyingToast(FINISH_WATCHING_THE_VIDEO));
}

// A dialog that opens under a toast already flying is drawn below it all the same.
TEST_F(RewardPanelsTest, AToastStaysDrawnOverADialogOpenedAfterIt) {
    constexpr std::string_view TEXT = "Gold Is Not Enough";
    FloatMessage::S()->ShowMsg(std::string(TEXT));
    RunFrames(2);
    // Called for its checks alone: the toast has to be there before the dialog opens, or the order
    // would not be tested.
    FlyingToast(TEXT);
    OpenAndSettle(UIID::LevelUpPanel);
    // Looked up anew, which also proves that the toast has outlasted the opening of the dialog.
    ExpectDrawnOnTop(FlyingToast(TEXT));
}

TEST_F(RewardPanelsTest, AnOpenedCaseHolds200To299CutsAndTenToNineteenDiamondsAndPaysThemOnce) {
    // The contents differ from one opening to the next, so the ranges are tried twenty times.
    for (int opening = 0; opening < 20; ++opening) {
        const int diamonds = player.GetDiamondCount();
        const BigInteger goldBefore = player.GetGoldCount();
        const AbstractPanel& panel = OpenAndSettle(UIID::OpenCasePanelAfter);
        // The amounts shown are what the payment is held against below, so the dialog must pay
        // exactly what it announced.
        const int gold = std::stoi(TextOf(panel, "m_GoldText"));
        const int inCase = std::stoi(TextOf(panel, "m_DiamondText"));
        EXPECT_GE(gold, 200);
        EXPECT_LE(gold, 299);
        EXPECT_GE(inCase, 10);
        EXPECT_LE(inCase, 19);
        const Handle<Button> claim = ButtonOf(panel, "m_ClaimBtn");
        claim->onClick();
        // The second press in the same frame must add nothing.
        claim->onClick();
        // The gold flies to the counter before it is counted.
        RunFor(3);
        EXPECT_EQ(player.GetDiamondCount() - diamonds, inCase);
        EXPECT_EQ((player.GetGoldCount() - goldBefore).ToString(), std::to_string(gold));
    }
}

TEST_F(RewardPanelsTest, RebirthNeedsMoreGoldThanItsPriceAndTheVideoKeepsHalf) {
    constexpr std::string_view PRICE = "4780000";
    // Brings the gold to exactly the price, whatever the player started with.
    player.AddGoldCount(BigInteger(PRICE) - player.GetGoldCount(), false);
    const AbstractPanel& panel = OpenAndSettle(UIID::RebornPanel);
    ButtonOf(panel, "m_NormalRebornButton")->onClick();
    RunFor(0.5);
    // Gold equal to the price is not enough: the count stays at 1, and the dialog stays open for
    // the second try.
    EXPECT_EQ(player.m_ReBornCount, 1);
    EXPECT_TRUE(panel.hasOpen());

    // A single coin more makes 4780001, and rebirth is allowed.
    player.AddGoldCount(1, false);
    ButtonOf(panel, "m_SuperRebornButton")->onClick();
    ASSERT_TRUE(CloseAd(Watch::ToTheEnd));
    RunFor(1);
    EXPECT_EQ(player.m_ReBornCount, 2);
    // Half of 4780001 with the fraction dropped.
    EXPECT_EQ(player.GetGoldCount().ToString(), "2390000");
}

TEST_F(RewardPanelsTest, AFruitLevelOffersAWeaponOnceEveryFruitIsOwnedAndGoldAloneAfterThat) {
    for (const auto& fruit : player.m_FruitInfoList) fruit->Unlock(true);
    RunFor(1);
    // The level that the button has just reached offers a fruit.
    player.AddLevel(1, 1);
    const AbstractPanel& panel = OpenAndSettle(UIID::LevelUpPanel);
    EXPECT_EQ(TextOf(panel, "m_PrizeText"), "Unlock Cleaver");
    ButtonOf(panel, "m_ADGetButton")->onClick();
    ASSERT_TRUE(CloseAd(Watch::ToTheEnd));
    RunFor(1);
    EXPECT_TRUE(player.m_WeaponInfoList[1]->GetIsUnlock());
    // The weapon comes on top of the video's usual 50 gold, not in its place. Nothing before it,
    // neither the unlocking nor the level, has paid any.
    EXPECT_EQ(GoldGained(), "50");

    // With no weapon left to offer either, only the gold picture may show.
    for (const auto& weapon : player.m_WeaponInfoList) weapon->Unlock(true);
    RunFor(1);
    const AbstractPanel& again = OpenAndSettle(UIID::LevelUpPanel);
    EXPECT_FALSE(FieldObject(again, "m_FruitIcon").activeSelf());
    EXPECT_TRUE(FieldObject(again, "m_GoldIcon").activeSelf());
}

TEST_F(RewardPanelsTest, TheRewardNoticeShowsThePictureAndTheWordsItIsGiven) {
    const AbstractPanel& panel =
        OpenAndSettle(UIID::GetRewardPanel, EventArgs::Of(std::string("DiamondsGet"), std::string("Get 20")));
    EXPECT_EQ(TextOf(panel, "m_RewardText"), "DiamondsGet");
    EXPECT_EQ(TextOf(panel, "m_DescribeText"), "Get 20");
    EXPECT_THAT(FieldObject(panel, "m_RewardImage").GetComponent<Image>()->sprite()->name(), EndsWith("DiamondsGet"));

    // The glow turns the short way to 200 degrees, and on from there.
    const Transform& glow = FieldObject(panel, "m_TwinkleRectT").transform();
    const float before = glow.localEulerAngles().z;
    RunFor(1);
    const float turned = glow.localEulerAngles().z - before;
    // The remainder folds the difference into -180 to 180, so a reading of 280 counts as -80.
    EXPECT_NEAR(std::remainder(turned, 360.0F), -80, 2);

    ButtonOf(panel, "m_CloseButton")->onClick();
    RunFor(1);
    // Three numbers are not the two texts this dialog takes, so it must report an error. Clearing
    // the log afterwards keeps the fixture from failing the test for it.
    UIMgr::S()->OpenPanel(UIID::GetRewardPanel, EventArgs::Of(1, 2, 3));
    RunFor(0.5);
    EXPECT_TRUE(log.Has("错误的奖励信息！！！"));
    log.Clear();
}

TEST_F(RewardPanelsTest, TheFreeLevelsOfferNamesItsUpgradeAndPaysItsLevels) {
    UpgradeInfo& upgrade = Upgrade(UpgradeType::CriticalRate);
    const int levelBefore = upgrade.GetLevel();
    // The number of levels travels as text, and the sentence shows it inside its colour and size
    // tags.
    const AbstractPanel& panel = OpenAndSettle(UIID::UpgradePromotePanel, EventArgs::Of(&upgrade, std::string("3")));
    EXPECT_EQ(TextOf(panel, "m_UpInfoName"),
              "CriticalRate get a free promotion of  <color=#F78141><size=42>3</size></color>  levels!");
    EXPECT_TRUE(FieldObject(panel, "m_CriticalRate").activeSelf());
    // Of the upgrade pictures, the one for the offered type shows and that of another type does
    // not.
    EXPECT_FALSE(FieldObject(panel, "m_CutPrice").activeSelf());

    ButtonOf(panel, "m_WatchAdBtn")->onClick();
    ASSERT_TRUE(CloseAd(Watch::ToTheEnd));
    RunFor(1);
    EXPECT_EQ(upgrade.GetLevel(), levelBefore + 3);
}

}  // namespace
}  // namespace Zeb::Testing
