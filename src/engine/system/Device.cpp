#include "engine/system/Device.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "engine/system/EngineLog.h"
#include "engine/system/Files.h"

// A sanitizer's runtime keeps a heap of its own, which the C library's counters never see; it answers for it here.
// Weak, so that a build without one links and finds them absent.
// NOLINTBEGIN(bugprone-reserved-identifier): the runtime's own names.
extern "C" {
std::size_t __sanitizer_get_heap_size() __attribute__((weak));
std::size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));
}
// NOLINTEND(bugprone-reserved-identifier)

namespace Zeb::Engine::Device {
namespace {

namespace fs = std::filesystem;

constexpr std::array OPENABLE_SCHEMES = {"https://", "http://", "market://", "itms-apps://", "mailto:"};

bool s_NeverSleeps = false;
std::function<bool(const std::string&)> s_UrlOpener;

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// A relative path would put the progress wherever the game happens to be started from, so it is no path at all.
std::optional<fs::path> AbsolutePath(std::string_view path) {
    return !path.empty() && fs::path(path).is_absolute() ? std::optional<fs::path>(path) : std::nullopt;
}

fs::path HomeFolder() {
    if (auto home = AbsolutePath(Environment("HOME"))) {
        return *home;
    }
    const passwd* user = getpwuid(getuid());
    if (auto home = AbsolutePath(user && user->pw_dir ? user->pw_dir : "")) {
        return *home;
    }
    throw std::runtime_error(fmt::format(
        "{} could not start: HOME names no folder, and without one there is nowhere to keep the player's progress.",
        PRODUCT_NAME));
}

utsname Kernel() {
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

/// A desktop has a browser but no phone's store, and would answer such an address with an error box.
bool OpenOnDesktop(const std::string& url) {
    return url.starts_with("http") && SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace

fs::path DataFolder() {
    const std::optional<fs::path> chosen = AbsolutePath(Environment("XDG_DATA_HOME"));
    fs::path folder = (chosen ? *chosen : HomeFolder() / ".local/share") / "zeb";
    // A folder that cannot be made is reported by the first write into it.
    static_cast<void>(Files::MakeFolders(folder));
    return folder;
}

fs::path ExecutableFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

SystemLanguage Language() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string_view locale = Environment(variable); !locale.empty()) {
            return LanguageOfLocale(locale);
        }
    }
    return SystemLanguage::English;
}

std::string OperatingSystem() {
    const utsname kernel = Kernel();
    return fmt::format("{} {}", kernel.sysname, kernel.release);
}

std::string Model() {
    const std::string product = Files::Read("/sys/class/dmi/id/product_name").value_or("");
    return product.empty() ? Kernel().machine : product.substr(0, product.find('\n'));
}

MemoryCounters Memory() {
    int64_t mappedPages = 0;
    int64_t residentPages = 0;
    int64_t filePages = 0;
    std::istringstream(Files::Read("/proc/self/statm").value_or("")) >> mappedPages >> residentPages >> filePages;
    const int64_t pageSize = sysconf(_SC_PAGESIZE);
    MemoryCounters counters{.reserved = residentPages * pageSize, .allocated = (residentPages - filePages) * pageSize};
    if (__sanitizer_get_heap_size && __sanitizer_get_current_allocated_bytes) {
        counters.heapSize = static_cast<int64_t>(__sanitizer_get_heap_size());
        counters.heapUsed = static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
    } else {
        const struct mallinfo2 heap = mallinfo2();
        counters.heapSize = static_cast<int64_t>(heap.arena + heap.hblkhd);
        counters.heapUsed = static_cast<int64_t>(heap.uordblks + heap.hblkhd);
    }
    return counters;
}

void SetNeverSleep(bool neverSleep) {
    s_NeverSleeps = neverSleep;
    // The hint serves a window yet to open, the calls one that is open.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, neverSleep ? "0" : "1");
    if (neverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

bool NeverSleeps() {
    return s_NeverSleeps;
}

bool OpenUrl(const std::string& url) {
    if (std::ranges::none_of(OPENABLE_SCHEMES, [&](const char* scheme) { return url.starts_with(scheme); })) {
        EngineLog::Warning(fmt::format("Refused to open \"{}\": not a web, store or mail address", url));
        return false;
    }
    const bool opened = s_UrlOpener ? s_UrlOpener(url) : OpenOnDesktop(url);
    if (!opened) {
        EngineLog::Warning(fmt::format("Nothing on this machine opens {}", url));
    }
    return opened;
}

void SetUrlOpener(std::function<bool(const std::string&)> opener) {
    s_UrlOpener = std::move(opener);
}

}  // namespace Zeb::Engine::Device
