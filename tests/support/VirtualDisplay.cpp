#include "support/VirtualDisplay.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace Zeb::Testing {

// The shell tells its process id and becomes the server, which tells its display's number once it is ready.
VirtualDisplay::VirtualDisplay()
    : m_Output(popen("echo $$; exec timeout 300 Xvfb -displayfd 1 -noreset -screen 0 600x1100x24 -nolisten tcp", "r")) {
    int number = 0;
    if (std::fscanf(m_Output, "%d %d", &m_Process, &number) != 2) throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

VirtualDisplay::~VirtualDisplay() {
    if (m_Output) Kill();
}

void VirtualDisplay::Kill() {
    kill(m_Process, SIGTERM);
    // A frozen server would not end before it runs again.
    Thaw();
    pclose(std::exchange(m_Output, nullptr));
}

// The server and the `timeout` that watches over it share the group that `timeout` leads.
void VirtualDisplay::Freeze() const {
    kill(-m_Process, SIGSTOP);
}

void VirtualDisplay::Thaw() const {
    kill(-m_Process, SIGCONT);
}

void UseVirtualDisplay() {
    // It outlives the window, whose connection is only closed at exit.
    static const VirtualDisplay display;
}

}  // namespace Zeb::Testing
