/*
 * Drives the ad tools through their panels: the native ad panel and view, the test panel with its
 * rows, and the video list. The fixture starts the ad layer on the sample network and registers
 * the three panels, so a test can open them at once. The tests then tap buttons and read labels,
 * and compare them with the state of the ad layer. Most lookups go through FieldObject, by the
 * name of a panel's field.
 */
#include "ads/AdFixture.h"
#include "ads/toolkit/AdTestPanel.h"
#include "ads/toolkit/NativeAdView.h"
#include "ads/units/AbstractAdsAdapter.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/text/Text.h"
#include "support/Touch.h"
#include "ui/lists/IUListItemView.h"
#include "ui/lists/USimpleListView.h"
#include "ui/registry/UIDataTable.h"

namespace Zeb::Testing {
namespace {

class AdToolkitTest : public AdFixture {
protected:
    // The body runs before the test does, so changes to tables or preferences made in a test come
    // too late for this start.
    AdToolkitTest() {
        Start();
        UIDataTable::SetABMode(true);
        UIDataTable::AddPanelData(SDKUI::AdTestPanel, std::nullopt, "AdTestPanel");
        UIDataTable::AddPanelData(SDKUI::VideoADPanel, std::nullopt, "ADVideoPanel");
        UIDataTable::AddPanelData(SDKUI::NativeAdPanel, std::nullopt, "NativeAdPanel");
    }

    // The field must lead to an object that carries a Text, because the component is dereferenced.
    static std::string TextOf(const Component& holder, std::string_view field) {
        return FieldObject(holder, field).GetComponent<Text>()->text();
    }
};

// A native ad with a title and an icon and nothing else. The using lines let a test raise the load
// reports by hand, in the order it wants.
class Source final : public NativeAdHandler {
public:
    using NativeAdHandler::ReportIconLoaded;
    using NativeAdHandler::ReportTextLoaded;

    std::string adTitle() const override { return "Juice"; }
    AssetRef<Sprite> iconSprite() const override { return Assets::Load<Sprite>("Sprites/Coin"); }
};

TEST_F(AdToolkitTest, TheNativePanelNeedsANameAndKeepsAskingForItsSource) {
    UIMgr::S()->OpenPanel(SDKUI::NativeAdPanel);
    // Opened without a name, the panel is gone again within two frames. An empty name, as in the
    // next test, is enough to keep it open.
    RunFrames(2);
    EXPECT_EQ(UIMgr::S()->FindPanel(SDKUI::NativeAdPanel), nullptr);

    AbstractPanel& panel = OpenAndSettle(SDKUI::NativeAdPanel, EventArgs::Of("MainNative"));
    RunFor(61);
    panel.CloseSelfPanel();
    RunFor(61);
    // The count covers both stretches of 61 seconds. A panel that went on asking after its close
    // would push it past 3.
    EXPECT_EQ(m_Log.Count("Not Find AdHandler:MainNative"), 3);
}

TEST_F(AdToolkitTest, TheNativeViewFillsInAsItsSourceLoads) {
    AbstractPanel& panel = OpenAndSettle(SDKUI::NativeAdPanel, EventArgs::Of(""));
    auto& view = *FieldObject(panel, "m_NativeAdView").GetComponent<NativeAdView>();
    // Must come before the next line, which hangs the source on the root that the handler panel
    // provides.
    NativeAdHandlerPanel::Open();
    auto& source = NativeAdHandlerPanel::adRoot->object().AddComponent<Source>();

    view.ShowAd(source, true);
    EXPECT_TRUE(FieldObject(view, "m_LoadingAnim").activeSelf());
    source.ReportTextLoaded();
    source.ReportIconLoaded();
    EXPECT_EQ(TextOf(view, "m_TitleLabel"), "Juice");
    EXPECT_TRUE(IsReachable(FieldObject(view, "m_ActionButton")));
    EXPECT_TRUE(FieldObject(view, "m_IconImage").GetComponent<Image>()->enabled());
    // The source has no cover, so that image stays off while the icon comes on.
    EXPECT_FALSE(FieldObject(view, "m_CoverImage").GetComponent<Image>()->enabled());
    EXPECT_FALSE(FieldObject(view, "m_LoadingAnim").activeSelf());

    panel.CloseSelfPanel();
    RunFrames(2);
    // The view took a reference when it showed the source. Closing the panel has to give it back,
    // or the count would stay above zero.
    EXPECT_EQ(source.refCount(), 0);
}

TEST_F(AdToolkitTest, TheTestPanelListsTheNetworks) {
    AdsMgr::S()->ShowTestView();
    RunFrames(2);
    // The cast to a reference throws std::bad_cast if another type of panel is registered under
    // this id.
    const auto& panel = dynamic_cast<AdTestPanel&>(*UIMgr::S()->FindPanel(SDKUI::AdTestPanel));

    EXPECT_EQ(panel.selectedAdapter(), AdsMgr::S()->GetAdAdapter("admob"));
    EXPECT_EQ(FieldObject(panel, "m_AdapterToggles").Find("Label")->GetComponent<Text>()->text(), "AdmobAdsAdapter");
    // There is a single network here, so the second toggle is left over and hidden.
    EXPECT_FALSE(FieldObject(panel, "m_AdapterToggles", 1).activeSelf());
    Tap(FieldObject(panel, "m_CloseButton"));
    EXPECT_EQ(UIMgr::S()->FindPanel(SDKUI::AdTestPanel), nullptr);
}

TEST_F(AdToolkitTest, TheTestPanelsButtonsOnlyTellWhatTheUnitOfANameIsDoing) {
    const AbstractPanel& panel = OpenAndSettle(SDKUI::AdTestPanel);
    const auto row = [&panel](std::string_view field) -> AdTestRow& {
        return *FieldObject(panel, field).GetComponent<AdTestRow>();
    };
    // Joins the two labels of a row as "state / data", so one comparison covers both.
    const auto told = [&](std::string_view field) {
        return TextOf(row(field), "m_StateLabel") + " / " + TextOf(row(field), "m_DataLabel");
    };
    // A placement's name stands for its slot; a banner loads only when it is shown.
    EXPECT_EQ(told("m_BannerRow"), "NONE / Banner_0  eCPM 4");
    EXPECT_EQ(told("m_InterstitialRow"), "NONE / No unit");

    RunFor(TICK);
    row("m_RewardVideoRow").m_Input->SetText("Reward0");
    // Typing a name does not refresh the row. The old text stands until the show button is tapped,
    // and that tap reports the unit without showing it.
    EXPECT_EQ(told("m_RewardVideoRow"), "NONE / No unit");
    Tap(FieldObject(row("m_RewardVideoRow"), "m_ShowButton"));
    EXPECT_EQ(told("m_RewardVideoRow"), "Loaded / Reward_0  eCPM 23");
    Tap(FieldObject(row("m_RewardVideoRow"), "m_ActionButton"));
    Tap(FieldObject(row("m_BannerRow"), "m_ActionButton"));
    // Gives a displayer time to open, were one asked for, so the null check below means something.
    RunFrames(3);
    EXPECT_EQ(told("m_RewardVideoRow"), "Loaded / Reward_0  eCPM 23");
    EXPECT_EQ(UIMgr::S()->FindPanel(SDKUI::AdDisplayer), nullptr);
}

TEST_F(AdToolkitTest, TheVideoPanelLoadsShowsAndCountsAUnit) {
    const AbstractPanel& panel = OpenAndSettle(SDKUI::VideoADPanel);
    const auto& list = *FieldObject(panel, "m_ListVideo").GetComponent<USimpleListView>();
    const auto& item = *list.GetCellRootByIndex(0)->GetComponent<IUListItemView>();
    // Taps the button first, because the tap is what brings the text up to date.
    const auto progress = [&panel] {
        Tap(FieldObject(panel, "m_ShowProcessButton"));
        return TextOf(panel, "m_ProcessText");
    };
    EXPECT_EQ(progress(), "您暂时还未观看过广告");
    EXPECT_EQ(TextOf(item, "m_State"), "True");

    Tap(FieldObject(item, "m_ShowButton"));
    // The rest makes sense only if the first tap did open an ad, so the test stops here when there
    // is none to close.
    ASSERT_TRUE(CloseAd(Watch::NotAtAll));
    Tap(FieldObject(item, "m_ShowButton"));
    Tap(FieldObject(item, "m_RequestButton"));
    EXPECT_EQ(TextOf(item, "m_State"), "AD Loading");
    // One ad is counted although it was closed unwatched and the show button was tapped twice. The
    // count is also stored under the network's name.
    EXPECT_EQ(progress(), "恭喜你，已经看admob平台1个广告共计观看了1个广告");
    EXPECT_EQ(Preferences::GetInt("admob"), 1);
}

}  // namespace
}  // namespace Zeb::Testing
