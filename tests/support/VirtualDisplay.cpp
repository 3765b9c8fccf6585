#include "support/VirtualDisplay.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

namespace Zeb::Testing {
namespace {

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

}  // namespace

void UseVirtualDisplay() {
    // It outlives the window, whose connection is only closed at exit.
    static const VirtualDisplay display;
}

}  // namespace Zeb::Testing
