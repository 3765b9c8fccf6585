#include "support/VirtualDisplay.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace Zeb::Testing {

namespace {

constexpr int FIRST_NUMBER = 1000;
constexpr int LAST_NUMBER = 30000;

/// The next display number in a turn that every test process on this machine shares. A server that picked the lowest
/// free number would take one that another test's server has only just left, and a client of that test connecting
/// late would meet the wrong server rather than none; taken in turn, a number comes back only after thousands of
/// others.
int NextNumber() {
    const int file = open("/tmp/zeb-test-display-numbers", O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (file < 0) throw std::runtime_error("no display number can be taken");
    if (flock(file, LOCK_EX) != 0) {
        close(file);
        throw std::runtime_error("no display number can be taken");
    }
    char text[16] = {};
    const ssize_t length = pread(file, text, sizeof text - 1, 0);
    const int last = length > 0 ? std::atoi(text) : 0;
    const int number = last >= FIRST_NUMBER && last < LAST_NUMBER ? last + 1 : FIRST_NUMBER;
    const std::string written = fmt::format("{}\n", number);
    const bool kept = ftruncate(file, 0) == 0 &&
                      pwrite(file, written.data(), written.size(), 0) == static_cast<ssize_t>(written.size());
    close(file);
    if (!kept) throw std::runtime_error("no display number can be taken");
    return number;
}

}  // namespace

// The shell tells its process id and becomes the server, which tells its display's number once it is ready. A number
// that a server outside the tests holds makes the server end at once, and the next is tried.
VirtualDisplay::VirtualDisplay() : m_Output(nullptr) {
    for (int attempt = 0; attempt < 100 && !m_Output; ++attempt) {
        const int number = NextNumber();
        m_Output = popen(fmt::format("echo $$; exec timeout 300 Xvfb :{} -displayfd 1 -noreset -screen 0 600x1100x24 "
                                     "-nolisten tcp",
                                     number)
                             .c_str(),
                         "r");
        if (!m_Output) break;
        if (std::fscanf(m_Output, "%d %d", &m_Process, &m_Number) != 2 || m_Number != number) {
            pclose(std::exchange(m_Output, nullptr));
        }
    }
    if (!m_Output) throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", fmt::format(":{}", m_Number).c_str(), 1);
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
