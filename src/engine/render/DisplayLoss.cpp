#include "engine/render/DisplayLoss.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <mutex>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/system/Device.h"
#include "engine/system/EngineLog.h"
#include "engine/system/Immortal.h"

namespace Zeb::Engine {
namespace {

constexpr std::string_view WINDOW_DESTROYED = "The game's window was destroyed from outside";

DisplayLost s_Lost = nullptr;
bool s_IsLost = false;
XID s_Window = 0;
XErrorHandler s_OtherErrors = nullptr;

std::string WhyConnectionClosed(Display* display) {
    return fmt::format("The display {} closed its connection", DisplayString(display));
}

std::string EarlyLossSentence(std::string_view why) {
    return fmt::format("{} could not start: {}.", Device::PRODUCT_NAME, why);
}

[[noreturn]] void Lose(std::string_view why) {
    // Found out inside a display call, whose state a termination signal's watcher may be saving already.
    DisplayCall::Reclaim();
    s_IsLost = true;
    if (s_Lost) s_Lost(why);
    // Before the window is watched, no game has begun that could be saved.
    EngineLog::Tell(EarlyLossSentence(why));
    // Returning would hand the process back to the X library, which ends it with its own text.
    std::_Exit(EXIT_FAILURE);
}

int OnConnectionClosed(Display* display) {
    // A second report can only come from the quit that the first began; it has nothing to add.
    if (s_IsLost) std::_Exit(EXIT_FAILURE);
    Lose(WhyConnectionClosed(display));
}

int OnRequestFailed(Display* display, XErrorEvent* error) {
    // The quit under way may still draw on the vanished window.
    if (s_IsLost) return 0;
    if (s_Window != 0 && (error->error_code == BadWindow || error->error_code == BadDrawable) &&
        error->resourceid == s_Window) {
        Lose(WINDOW_DESTROYED);
    }
    return s_OtherErrors ? s_OtherErrors(display, error) : 0;
}

/// A window destroyed while nothing is drawn on it, as when minimised, fails no request: its notice tells.
int OnEvent(void* /*unused*/, SDL_Event* event) {
    if (event->type == SDL_SYSWMEVENT && event->syswm.msg->subsystem == SDL_SYSWM_X11) {
        const XEvent& notice = event->syswm.msg->msg.x11.event;
        if (notice.type == DestroyNotify && notice.xdestroywindow.window == s_Window && !s_IsLost) {
            Lose(WINDOW_DESTROYED);
        }
    }
    return 1;
}

// What a crash handler needs, made ready beforehand: it may call nothing that locks or allocates.
int s_WatchSocket = -1;
std::string s_CrashSentence;
struct sigaction s_CrashedBefore {};

/// A server that ends closes its clients' connections one by one, so the watch may learn of it a little after the
/// driver did.
constexpr int SERVER_END_MS = 1000;

/// Whether the server closes the watch connection within SERVER_END_MS; it has nothing else to say on it.
bool IsServerGone() {
    pollfd watch{.fd = s_WatchSocket, .events = POLLIN, .revents = 0};
    if (poll(&watch, 1, SERVER_END_MS) <= 0) return false;
    if ((watch.revents & (POLLHUP | POLLERR)) != 0) return true;
    char byte = 0;
    const ssize_t read = recv(s_WatchSocket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return read == 0 || (read < 0 && errno != EAGAIN && errno != EINTR);
}

void OnCrash(int signal) {
    if (s_WatchSocket >= 0 && IsServerGone()) {
        // Like the log, it does not wait for a reader that stopped reading.
        pollfd log{.fd = STDERR_FILENO, .events = POLLOUT, .revents = 0};
        if (poll(&log, 1, 0) > 0) (void)!write(STDERR_FILENO, s_CrashSentence.data(), s_CrashSentence.size());
        _exit(EXIT_FAILURE);
    }
    // Not the display's doing: the crash happens again, for whatever handled it before.
    sigaction(signal, &s_CrashedBefore, nullptr);
}

/// Whether this thread runs the game, and whether it has let go of its state for a display call.
enum class Hold { Never, Held, LetGo };

/// Taken by the thread that runs the game for as long as it runs it, but for its display calls.
std::timed_mutex& GameState() {
    return Immortal<std::timed_mutex>();
}

thread_local Hold t_Hold = Hold::Never;

}  // namespace

void WatchForDisplayLoss() {
    static const bool installed = [] {
        XSetIOErrorHandler(OnConnectionClosed);
        // Whatever SDL puts in place later calls this one in its turn, so it is put in place once.
        s_OtherErrors = XSetErrorHandler(OnRequestFailed);
        return true;
    }();
    (void)installed;
}

void WatchWindowForLoss(SDL_Window* window, DisplayLost lost) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!lost || SDL_GetWindowWMInfo(window, &system) != SDL_TRUE || system.subsystem != SDL_SYSWM_X11) return;
    s_Lost = lost;
    s_Window = system.info.x11.window;
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_AddEventWatch(OnEvent, nullptr);
}

DisplaySetUp::DisplaySetUp() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) != "x11") return;
    Display* watch = XOpenDisplay(nullptr);
    if (!watch) return;
    m_Watch = watch;
    s_CrashSentence = EarlyLossSentence(WhyConnectionClosed(watch)) + "\n";
    s_WatchSocket = ConnectionNumber(watch);
    struct sigaction onCrash {};
    onCrash.sa_handler = OnCrash;
    sigaction(SIGSEGV, &onCrash, &s_CrashedBefore);
}

DisplaySetUp::~DisplaySetUp() {
    if (!m_Watch) return;
    sigaction(SIGSEGV, &s_CrashedBefore, nullptr);
    s_WatchSocket = -1;
    XCloseDisplay(static_cast<Display*>(m_Watch));
}

DisplayCall::DisplayCall() : m_LetGo(t_Hold == Hold::Held) {
    if (!m_LetGo) return;
    t_Hold = Hold::LetGo;
    GameState().unlock();
}

DisplayCall::~DisplayCall() {
    if (m_LetGo) Reclaim();
}

void DisplayCall::RunTheGameHere() {
    if (t_Hold != Hold::Never) return;
    GameState().lock();
    t_Hold = Hold::Held;
}

bool DisplayCall::Seize(std::chrono::milliseconds limit) {
    return GameState().try_lock_for(limit);
}

void DisplayCall::Reclaim() {
    if (t_Hold != Hold::LetGo) return;
    GameState().lock();
    t_Hold = Hold::Held;
}

}  // namespace Zeb::Engine
