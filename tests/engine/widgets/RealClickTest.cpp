#include <csignal>
#include <cstdio>

#include "engine/Application.h"
#include "engine/widgets/WidgetFixture.h"
#include "engine/widgets/controls/Button.h"

namespace Zeb::Testing {
namespace {

/// An X server of the test's own, which the window will open on.
class VirtualDisplay {
public:
    // The shell tells its process id and becomes the server, which tells its display's number once it is ready.
    VirtualDisplay()
        : m_Output(
              popen("echo $$; exec timeout 300 Xvfb -displayfd 1 -noreset -screen 0 600x1100x24 -nolisten tcp", "r")) {
        int number = 0;
        if (std::fscanf(m_Output, "%d %d", &m_Process, &number) != 2) throw std::runtime_error("Xvfb did not start");
        setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    ~VirtualDisplay() {
        kill(m_Process, SIGTERM);
        pclose(m_Output);
    }

private:
    std::FILE* m_Output;
    int m_Process = 0;
};

/// Clicks near the window's top left with the real mouse, and ends the loop should that lead nowhere.
class Clicker final : public Component {
    void Update() override {
        constexpr int WINDOW_IS_UP = 5;
        constexpr int GIVE_UP = 600;
        // The window is 540 by 960, in the middle of the display.
        if (++m_Frames == WINDOW_IS_UP) std::ignore = std::system("xdotool mousemove 90 160 click 1");
        if (m_Frames == GIVE_UP) Application::Quit();
    }

    int m_Frames = 0;
};

using RealClickTest = WidgetFixture;

TEST_F(RealClickTest, TheMousePressesAButtonInAWindow) {
    // It outlives the window, whose connection is only closed at exit.
    static const VirtualDisplay display;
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
