#include "engine/Application.h"
#include "engine/widgets/WidgetFixture.h"
#include "engine/widgets/controls/Button.h"
#include "support/VirtualDisplay.h"

namespace Zeb::Testing {
namespace {

/// Clicks near the window's top left with the real mouse, and ends the loop should that lead nowhere.
class Clicker final : public Component {
    void Update() override {
        constexpr int WINDOW_IS_UP = 5;
        // On a busy machine the server may map the window later than the game's fifth frame, and a click before that
        // falls on the bare display: it is made again until one reaches the button.
        constexpr int CLICK_AGAIN = 60;
        constexpr int GIVE_UP = 600;
        // The window is 540 by 960, in the middle of the display.
        if (++m_Frames % CLICK_AGAIN == WINDOW_IS_UP) std::ignore = std::system("xdotool mousemove 90 160 click 1");
        if (m_Frames == GIVE_UP) Application::Quit();
    }

    int m_Frames = 0;
};

using RealClickTest = WidgetFixture;

TEST_F(RealClickTest, TheMousePressesAButtonInAWindow) {
    UseVirtualDisplay();
    int clicks = 0;
    Application::Run("", [&] {
        Build(
            R"({"name": "Ok", "rect": {"left": 60, "top": 100, "size": 40}, "components": {"Image": {}, "Button": {}}})");
        m_Canvas->AddComponent<Clicker>();
        Get<Button>("Ok").onClick += [&] {
            ++clicks;
            Application::Quit();
        };
    });
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Zeb::Testing
