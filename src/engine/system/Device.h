#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/system/SystemLanguage.h"

/// What the machine says about itself and about the installed game.
namespace Zeb::Engine::Device {

inline constexpr std::string_view PRODUCT_NAME = "Zeb";
inline constexpr std::string_view APPLICATION_ID = "com.zeb.game";
inline constexpr std::string_view APPLICATION_VERSION = "1.0.0";

/// Where player data lives: $XDG_DATA_HOME/zeb, by default ~/.local/share/zeb. Made when missing; no final slash. A
/// relative path in either variable is ignored; with no home folder at all this throws, since no progress could be
/// kept.
std::filesystem::path DataFolder();

/// The folder of the running program, which also holds its package.
std::filesystem::path ExecutableFolder();

SystemLanguage Language();

/// Such as "Linux 6.1.0".
std::string OperatingSystem();

/// The maker's name for the machine, or else its processor architecture.
std::string Model();

/// In bytes.
struct MemoryCounters {
    int64_t reserved = 0;   ///< The whole process, as far as it is in physical memory.
    int64_t allocated = 0;  ///< The part of that which is the game's own data: not code, not mapped files.
    int64_t heapSize = 0;   ///< What the allocator has taken from the system.
    int64_t heapUsed = 0;   ///< What it has handed out.
};
MemoryCounters Memory();

/// Keeps the screen from dimming and locking. May be set before the window opens.
void SetNeverSleep(bool neverSleep);
bool NeverSleeps();

/// Shows a web page, a store page or a new mail. Any other kind of address is refused: some come from downloaded
/// tables, and the desktop would open a local file or program just as readily.
bool OpenUrl(const std::string& url);

/// Hands the addresses that OpenUrl accepts to this function instead of the desktop.
void SetUrlOpener(std::function<bool(const std::string& url)> opener);

}  // namespace Zeb::Engine::Device
