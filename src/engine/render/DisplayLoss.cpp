#include "engine/render/DisplayLoss.h"

#include <cstdlib>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <fmt/format.h>

namespace Zeb::Engine {
namespace {

constexpr std::string_view WINDOW_DESTROYED = "The game's window was destroyed from outside";

DisplayLost s_Lost = nullptr;
bool s_IsLost = false;
XID s_Window = 0;
XErrorHandler s_OtherErrors = nullptr;

[[noreturn]] void Lose(std::string_view why) {
    s_IsLost = true;
    s_Lost(why);
    // Returning would hand the process back to the X library, which ends it without the player's data.
    std::_Exit(EXIT_FAILURE);
}

int OnConnectionClosed(Display* display) {
    // A second report can only come from the quit that the first began; it has nothing to add.
    if (s_IsLost) std::_Exit(EXIT_FAILURE);
    Lose(fmt::format("The display {} closed its connection", DisplayString(display)));
}

int OnRequestFailed(Display* display, XErrorEvent* error) {
    // The quit under way may still draw on the vanished window.
    if (s_IsLost) return 0;
    if ((error->error_code == BadWindow || error->error_code == BadDrawable) && error->resourceid == s_Window) {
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

}  // namespace

void WatchForDisplayLoss(SDL_Window* window, DisplayLost lost) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!lost || SDL_GetWindowWMInfo(window, &system) != SDL_TRUE || system.subsystem != SDL_SYSWM_X11) return;
    s_Lost = lost;
    s_Window = system.info.x11.window;
    XSetIOErrorHandler(OnConnectionClosed);
    // What SDL put in place stays in charge of every other failure.
    if (const XErrorHandler before = XSetErrorHandler(OnRequestFailed); before != OnRequestFailed) {
        s_OtherErrors = before;
    }
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_AddEventWatch(OnEvent, nullptr);
}

}  // namespace Zeb::Engine
