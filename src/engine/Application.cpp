#include "engine/Application.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>
#include <semaphore.h>

#include "engine/Frame.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/DisplayLoss.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/system/Clock.h"
#include "engine/system/Device.h"
#include "engine/system/EngineLog.h"

namespace Zeb::Engine {
namespace {

/// Some desktops stop holding back a covered window, so even a display that sets the pace needs a limit.
constexpr int HIGHEST_FRAME_RATE = 250;
/// How long a signal may go unnoticed while minimised.
constexpr int MINIMISED_WAIT_MS = 100;
/// How long the loop has to take a termination signal's quit at its next turn, before the signal's watcher looks
/// for a display call that holds it up.
constexpr std::chrono::milliseconds LOOP_GRACE{250};
/// Once the loop has taken the quit and saved, only the end of the process may still wait on a frozen display: one
/// that ends, or logs out, expects it gone within two seconds of the signal.
constexpr std::chrono::milliseconds END_GRACE{1500};

constexpr std::pair<SDL_Keycode, Key> KEYS[] = {{SDLK_ESCAPE, Key::Escape},
                                                {SDLK_AC_BACK, Key::Escape},
                                                {SDLK_RETURN, Key::Enter},
                                                {SDLK_KP_ENTER, Key::Enter},
                                                {SDLK_BACKSPACE, Key::Backspace},
                                                {SDLK_DELETE, Key::Delete},
                                                {SDLK_LEFT, Key::Left},
                                                {SDLK_RIGHT, Key::Right},
                                                {SDLK_HOME, Key::Home},
                                                {SDLK_END, Key::End},
                                                {SDLK_F1, Key::F1},
                                                {SDLK_F2, Key::F2},
                                                {SDLK_F3, Key::F3},
                                                {SDLK_F4, Key::F4},
                                                {SDLK_F5, Key::F5},
                                                {SDLK_F6, Key::F6}};

std::atomic<bool> s_QuitRequested = false;
/// The loop has seen the quit and gives the notice itself.
std::atomic<bool> s_QuitTaken = false;
int s_TargetFrameRate = Application::DEFAULT_FRAME_RATE;
bool s_Minimised = false;
std::string s_AbortReason;
bool s_QuitNoticeGiven = false;
sem_t s_Signalled;

void SetMinimised(bool minimised) {
    s_Minimised = minimised;
    Frame::SetPaused(minimised);
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: SetMinimised(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: SetMinimised(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Frame::SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Input::PostCancel();
            Frame::SetFocused(false);
            break;
        default: break;
    }
}

void HandleKey(const SDL_KeyboardEvent& event) {
    for (const auto& [code, key] : KEYS) {
        if (code == event.keysym.sym) {
            Input::PostKey(key, event.state == SDL_PRESSED);
        }
    }
}

void HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
        case SDL_MOUSEMOTION:
            Input::PostPointerMove(Window::Get().ToScreenPoint(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                Input::PostPointerMove(Window::Get().ToScreenPoint(event.button.x, event.button.y));
                Input::PostPointerButton(event.button.state == SDL_PRESSED);
            }
            break;
        case SDL_MOUSEWHEEL: Input::PostWheel(event.wheel.preciseY); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key); break;
        case SDL_TEXTINPUT: Input::PostText(event.text.text); break;
        default: break;
    }
}

bool NextEvent(SDL_Event& event, bool wait) {
    const DisplayCall call;
    return (wait ? SDL_WaitEventTimeout(&event, MINIMISED_WAIT_MS) : SDL_PollEvent(&event)) != 0;
}

void HandleEvents() {
    SDL_Event event;
    if (s_Minimised && NextEvent(event, true)) {
        HandleEvent(event);
    }
    while (NextEvent(event, false)) {
        HandleEvent(event);
    }
}

void FitScreenToWindow() {
    const glm::ivec4 area = Window::Get().screenArea();
    Screen::SetSize(area.z, area.w);
}

void OpenWindow(std::string_view icon) {
    Window& window = Window::Get();
    window.SetTitle(std::string(Device::PRODUCT_NAME));
    if (const auto picture = Assets::Load<Texture>(icon)) {
        window.SetIcon(picture->ReadPixels());
    }
    window.Show();
    FitScreenToWindow();
}

int ExitStatus() {
    return s_AbortReason.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// Without its display the game can neither draw nor hear the player, so it quits as if closed: the quit notice saves
/// the player's data, which needs no display. Nothing may touch the dead connection after that, the window's own
/// destructor least of all, for SDL and the X library would fail, end the process or spin on it: the process ends here.
[[noreturn]] void QuitWithoutDisplay(std::string_view why) {
    EngineLog::Warning(fmt::format("{}: the game quits.", why));
    if (!std::exchange(s_QuitNoticeGiven, true)) Frame::NotifyQuit();
    std::_Exit(ExitStatus());
}

/// After a termination signal: the loop gives the quit at its next turn, but a display server that is stopped or
/// hung holds the loop inside a display call for as long as it does not answer. Then this thread takes the game's
/// state, which nothing changes during that call, and saves and ends the process itself.
[[noreturn]] void TakeTheQuitWhenHeldUp() {
    while (sem_wait(&s_Signalled) != 0) continue;
    const auto signalled = std::chrono::steady_clock::now();
    while (!s_QuitTaken && std::chrono::steady_clock::now() < signalled + LOOP_GRACE) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (s_QuitTaken) std::this_thread::sleep_until(signalled + END_GRACE);
    while (!DisplayCall::Seize(std::chrono::hours(1))) continue;
    if (!std::exchange(s_QuitNoticeGiven, true)) {
        EngineLog::Warning("The display does not answer: the game saves and quits without it.");
        Frame::NotifyQuit();
    }
    std::_Exit(ExitStatus());
}

void OnTerminationSignal(int /*signal*/) {
    s_QuitRequested = true;
    sem_post(&s_Signalled);
}

/// A signal's handler can do no more than tell: its watcher is a thread.
void WatchTerminationSignals() {
    sem_init(&s_Signalled, 0, 0);
    struct sigaction onSignal {};
    onSignal.sa_handler = OnTerminationSignal;
    onSignal.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &onSignal, nullptr);
    std::thread(TakeTheQuitWhenHeldUp).detach();
}

/// Sleeps until the frame after the one that was due at `due`, and returns when that is. Lost time is not made up.
double AwaitNextFrame(double due) {
    const double period = 1.0 / (Window::Get().waitsForDisplay() ? HIGHEST_FRAME_RATE : s_TargetFrameRate);
    const double now = Clock::realTime();
    const double next = std::clamp(due + period, now, now + period);
    std::this_thread::sleep_for(std::chrono::duration<double>(next - now));
    return next;
}

}  // namespace

void Application::Run(std::string_view icon, const std::function<void()>& start) {
    DisplayCall::RunTheGameHere();
    static std::once_flag watching;
    std::call_once(watching, WatchTerminationSignals);
    OpenWindow(icon);
    Window::Get().ReportLossTo(QuitWithoutDisplay);
    start();

    double due = Clock::realTime();
    for (HandleEvents(); !s_QuitRequested; HandleEvents()) {
        if (!s_Minimised) {
            FitScreenToWindow();
            Frame::Run(Drawing::ToWindow);
            due = AwaitNextFrame(due);
        }
    }
    s_QuitTaken = true;
    s_QuitNoticeGiven = true;
    Frame::Quit();
    if (!s_AbortReason.empty()) throw Aborted(s_AbortReason);
}

void Application::Quit() {
    s_QuitRequested = true;
}

void Application::Abort(std::string reason) {
    EngineLog::Error(reason);
    s_AbortReason = std::move(reason);
    Quit();
}

bool Application::isQuitRequested() {
    return s_QuitRequested;
}

int Application::targetFrameRate() {
    return s_TargetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    s_TargetFrameRate = framesPerSecond > 0 ? framesPerSecond : DEFAULT_FRAME_RATE;
}

}  // namespace Zeb::Engine
