#include "support/VirtualDisplay.h"

#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace Zeb::Testing {

// The shell tells its process id and becomes the server, which tells its display's number once it is ready.
VirtualDisplay::VirtualDisplay()
    : m_Output(popen("echo $$; exec timeout 300 Xvfb -displayfd 1 -noreset -screen 0 600x1100x24 -nolisten tcp", "r")) {
    if (std::fscanf(m_Output, "%d %d", &m_Process, &m_Number) != 2) throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", fmt::format(":{}", m_Number).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

VirtualDisplay::~VirtualDisplay() {
    if (m_Output) Kill();
    if (m_NumberHold >= 0) close(m_NumberHold);
}

void VirtualDisplay::Kill() {
    kill(m_Process, SIGTERM);
    // A frozen server would not end before it runs again.
    Thaw();
    pclose(std::exchange(m_Output, nullptr));
    // Another test's server would otherwise take the number, and a client that connects only now would find it there
    // rather than no server. A server that picks its own number skips one whose socket in the abstract namespace is
    // bound, which this test now binds; a client is refused there and finds no socket in the file system either.
    m_NumberHold = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const std::string name = fmt::format("/tmp/.X11-unix/X{}", m_Number);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The first byte of the path stays 0, which names the abstract namespace.
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    if (m_NumberHold >= 0 && bind(m_NumberHold, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        close(std::exchange(m_NumberHold, -1));
    }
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
