#include "support/VirtualDisplay.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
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
    if (m_HoldsNumber) std::filesystem::remove(LockFile());
}

void VirtualDisplay::Kill() {
    kill(m_Process, SIGTERM);
    // A frozen server would not end before it runs again.
    Thaw();
    pclose(std::exchange(m_Output, nullptr));
    // Another test's server would otherwise take the number, and a client that connects only now would find it there
    // rather than no server. The lock of a server that runs holds it, as this test's process does now.
    const int lock = open(LockFile().c_str(), O_WRONLY | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
    if (lock < 0) return;
    m_HoldsNumber = true;
    const std::string owner = fmt::format("{:10}\n", getpid());
    // A lock that could not be written holds nothing, and is removed all the same.
    [[maybe_unused]] const ssize_t written = write(lock, owner.data(), owner.size());
    close(lock);
}

std::string VirtualDisplay::LockFile() const {
    return fmt::format("/tmp/.X{}-lock", m_Number);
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
