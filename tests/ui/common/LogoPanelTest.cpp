#include "ui/UIFixture.h"

namespace Zeb::Testing {
namespace {

using LogoPanelTest = UIFixture;

TEST_F(LogoPanelTest, ReportsOnceThreeRealSecondsAfterItsLastOpening) {
    int calls = 0;
    Clock::SetTimeScale(0);
    ui.OpenTopPanel(UIID::LogoPanel, nullptr, EventArgs::Of(Zeb::Run<>([&] { ++calls; })));
    RunFor(2);
    ui.OpenTopPanel(UIID::LogoPanel);
    RunFor(2.9);
    EXPECT_EQ(calls, 0);
    RunFor(0.2);
    EXPECT_EQ(calls, 1);

    ui.OpenTopPanel(UIID::LogoPanel, nullptr, EventArgs::Of("not a listener"));
    RunFor(4);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Zeb::Testing
