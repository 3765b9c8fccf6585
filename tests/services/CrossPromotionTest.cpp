/*
 * Opens the cross-promotion panel on a small table of applications, with icons served by a
 * loopback server, and follows the download buttons. One application has every field and another
 * lacks most of them, so the tests see both the normal path and the fallbacks. The last test works
 * on a single view and checks when it draws again.
 */
#include "engine/render/Images.h"
#include "engine/render/Texture.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/text/Text.h"
#include "services/ServiceFixture.h"
#include "services/social/SocialMgr.h"
#include "services/toolkit/CrossExtension.h"
#include "support/LoopbackServer.h"
#include "support/Panels.h"
#include "support/Tables.h"
#include "support/Touch.h"
#include "ui/lists/USimpleListView.h"
#include "ui/registry/UIDataTable.h"

namespace Zeb::Testing {
namespace {

using testing::ElementsAre;

class CrossPromotionTest : public ServiceFixture {
protected:
    CrossPromotionTest() {
        LaunchAndSettle();
        StartPanels();
        SocialMgr::S()->Init();
        // The width of 4 is what later identifies this picture in the panel.
        const ImageData icon{.width = 4, .height = 4, .pixels = Bytes(4 * 4 * ImageData::CHANNELS, 90)};
        m_Server.Serve("/juicer.png", std::string(AsText(Images::EncodePng(icon))));
        // A row with a bare identifier announces an application, and rows with a suffix add its
        // fields. Peeler has no description and no download address, and its icon points to a path
        // that the server does not serve. The game's own entry comes first, so Juicer is at index
        // 1 and Peeler at 2.
        TDAppConfigTable::Parse(TableText(
            "Id|Value", {"com.zeb.game|Universal", "com.zeb.juicer|Universal", "com.zeb.juicer.name|Juicer",
                         "com.zeb.juicer.desc|Squeeze it all", "com.zeb.juicer.icon|" + m_Server.Url("/juicer.png"),
                         "com.zeb.juicer.download_android|https://example.com/juicer.apk", "com.zeb.peeler|Universal",
                         "com.zeb.peeler.name|Peeler", "com.zeb.peeler.icon|" + m_Server.Url("/missing.png")}));
        TDAppConfigTable::Reset();
        UIDataTable::SetABMode(true);
        UIDataTable::AddPanelData(SDKUI::CrossExtensionPanel, std::nullopt, "CrossExtensionPanel");
    }

    LoopbackServer m_Server;
};

TEST_F(CrossPromotionTest, ThePanelListsEveryApplicationAndLeadsToItsDownload) {
    const AbstractPanel& panel = OpenAndSettle(SDKUI::CrossExtensionPanel);
    const auto& list = *FieldObject(panel, "m_ListView").GetComponent<USimpleListView>();
    const auto view = [&list](int index) -> CrossExtensionView& {
        return *list.GetCellRootByIndex(index)->GetComponent<CrossExtensionView>();
    };
    EXPECT_EQ(FieldObject(view(1), "m_NameLabel").GetComponent<Text>()->text(), "Juicer");
    EXPECT_EQ(FieldObject(view(1), "m_DescLabel").GetComponent<Text>()->text(), "Squeeze it all");
    const RawImage& icon = *FieldObject(view(1), "m_IconImage").GetComponent<RawImage>();
    // The image stays disabled until its picture has arrived, so the test has to wait before it
    // reads the texture.
    ASSERT_TRUE(RunUntil([&] { return icon.enabled(); }));
    EXPECT_EQ(icon.texture()->width(), 4);
    EXPECT_FALSE(FieldObject(view(2), "m_IconImage").GetComponent<RawImage>()->enabled());

    Tap(FieldObject(view(1), "m_DownloadButton"));
    Tap(FieldObject(view(2), "m_DownloadButton"));
    // Juicer opens the address from its table row. Peeler has none, so its market page is built
    // from the identifier.
    EXPECT_THAT(OpenedUrls(), ElementsAre("https://example.com/juicer.apk", "market://details?id=com.zeb.peeler"));
    EXPECT_THAT(TakeEvents(), testing::Contains("CrossExt com.zeb.peeler"));
}

TEST_F(CrossPromotionTest, AViewIsNotRedrawnForTheEntryItShows) {
    const AbstractPanel& panel = OpenAndSettle(SDKUI::CrossExtensionPanel);
    const auto& list = *FieldObject(panel, "m_ListView").GetComponent<USimpleListView>();
    // Works on a copy of the cell, so that the list's own cells keep their entries.
    SceneObject& holder = Instantiate(list.GetCellRootByIndex(0)->object());
    auto& view = *holder.GetComponent<CrossExtensionView>();
    view.SetIdentifyer("com.zeb.peeler");
    auto& name = *FieldObject(view, "m_NameLabel").GetComponent<Text>();
    // Serves as a marker: drawing the entry again would put "Peeler" back.
    name.SetText("changed");
    view.SetIdentifyer("com.zeb.peeler");
    EXPECT_EQ(name.text(), "changed");
    // A different identifier must get past the check and replace the marker.
    view.SetIdentifyer("com.zeb.juicer");
    EXPECT_EQ(name.text(), "Juicer");
}

}  // namespace
}  // namespace Zeb::Testing
