#include "app/startup/ScarceMemory.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <sys/resource.h>

#include "engine/system/EngineLog.h"

namespace Zeb {
namespace {

constexpr rlim_t MEBIBYTE = rlim_t{1} << 20;
/// What the game maps at its height beside its drawing driver's threads, room to spare included. A software driver
/// draws with a thread for each processor, and each of those comes with its stack and its working memory.
constexpr rlim_t BASE_MIBS = 704;
constexpr rlim_t MIBS_PER_PROCESSOR = 16;
constexpr unsigned MOST_PROCESSORS = 64;

/// No memory is left to build a text with: the sentence is written as it stands.
constexpr std::string_view NO_MEMORY = "Zeb could not start: Cannot allocate memory";

[[noreturn]] void EndForLackOfMemory() {
    Engine::EngineLog::Tell(NO_MEMORY);
    // Nothing more is run, the driver's own teardown least of all, which may wait for ever on threads it could not
    // make.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

void RequireAddressSpace() {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return;
    const unsigned processors = std::clamp(std::thread::hardware_concurrency(), 1U, MOST_PROCESSORS);
    const rlim_t needed = BASE_MIBS + MIBS_PER_PROCESSOR * processors;
    if (limit.rlim_cur / MEBIBYTE >= needed) return;
    throw std::runtime_error(fmt::format("Zeb could not start: it needs {} MiB of memory, and its limit allows {} MiB.",
                                         needed, limit.rlim_cur / MEBIBYTE));
}

void RefuseStartsWithoutMemory() {
    std::set_new_handler(EndForLackOfMemory);
}

void EndStartUpWatch() {
    std::set_new_handler(nullptr);
}

}  // namespace Zeb
