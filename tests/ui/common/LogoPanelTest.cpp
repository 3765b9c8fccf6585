/*
 * Checks when the logo panel calls its listener and in which language it shows its label.
 */
#include <cstdlib>

#include "engine/widgets/text/Text.h"
#include "tables/language/I18Mgr.h"
#include "ui/UIFixture.h"

namespace Zeb::Testing {
namespace {

using LogoPanelTest = UIFixture;

TEST_F(LogoPanelTest, ReportsOnceThreeRealSecondsAfterItsLastOpening) {
    int calls = 0;
    // With game time stopped, the delay can only pass in real seconds.
    Clock::SetTimeScale(0);
    ui.OpenTopPanel(UIID::LogoPanel, nullptr, EventArgs::Of(Zeb::Run<>([&] { ++calls; })));
    RunFor(2);
    // Opening again at 2 s restarts the delay but keeps the first listener: 2.9 s later nothing
    // has come, 3.1 s later one call.
    ui.OpenTopPanel(UIID::LogoPanel);
    RunFor(2.9);
    EXPECT_EQ(calls, 0);
    RunFor(0.2);
    EXPECT_EQ(calls, 1);

    ui.OpenTopPanel(UIID::LogoPanel, nullptr, EventArgs::Of("not a listener"));
    RunFor(4);
    EXPECT_EQ(calls, 1);
}

// The logo comes before the tables are read, but after the language is chosen.
TEST_F(LogoPanelTest, SaysLoadingInThePlayersLanguage) {
    setenv("LC_ALL", "zh_CN.UTF-8", 1);
    I18Mgr::S()->CheckLanguageEnvironment();
    const AbstractPanel& logo = OpenAndSettle(UIID::LogoPanel);
    EXPECT_EQ(Handle(FieldObject(logo, "m_LoadingLabel").GetComponent<Text>())->text(), "加载中");
}

}  // namespace
}  // namespace Zeb::Testing
