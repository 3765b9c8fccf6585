/*
 * Takes readings of the running process and sums up samples. Memory comes from the kernel's status
 * file and the C library's allocator, live objects from the engine's own counters, and time from
 * the system clocks. No reading is stored here, so a caller who wants a duration or a growth takes
 * two and subtracts.
 */
#include "game/Measures.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <numeric>
#include <string>

#include <malloc.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif
#include <time.h>

#include "core/events/EventSystem.h"
#include "core/time/Timer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Task.h"
#include "engine/tween/Tweens.h"

namespace Zeb::Bench {
namespace {

constexpr double BYTES_PER_MIB = 1024.0 * 1024.0;
constexpr double KIB_PER_MIB = 1024.0;
constexpr double PERCENTILE = 0.99;

/// A line of /proc/self/status such as "VmHWM:  81234 kB", in MiB.
double StatusMiB(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon check keeps a key from matching a longer name that begins with it. In the
        // example above, stod stops at the unit and 81234 / 1024 gives about 79.3.
        if (line.starts_with(key) && line.size() > key.size() && line[key.size()] == ':') {
            return std::stod(line.substr(key.size() + 1)) / KIB_PER_MIB;
        }
    }
    return 0;
}

}  // namespace

Spread SpreadOf(std::vector<double> samples) {
    if (samples.empty()) return {};
    std::ranges::sort(samples);
    // Nearest rank, counted from zero: 150 samples give ceil(148.5) - 1 = 148, and 60 give 59, the
    // largest. Without the early return, no samples would make the index wrap.
    const auto rank = static_cast<std::size_t>(std::ceil(PERCENTILE * static_cast<double>(samples.size()))) - 1;
    const double sum = std::accumulate(samples.begin(), samples.end(), 0.0);
    return {sum / static_cast<double>(samples.size()), samples[rank], samples.back()};
}

Memory MemoryNow() {
    const struct mallinfo2 heap = mallinfo2();
    // malloc leaves the large blocks that it maps separately out of uordblks, so hblkhd adds them.
    return {StatusMiB("VmHWM"), StatusMiB("VmRSS"), static_cast<double>(heap.uordblks + heap.hblkhd) / BYTES_PER_MIB};
}

Census CensusNow() {
    return {Scene::CountObjects(), Timer::TimeItem::activeCount(), static_cast<std::size_t>(Tweens::Count()),
            EventSystem::S()->listenerCount(), TaskScheduler::count()};
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

namespace {

double CpuSeconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

}  // namespace

double ProcessCpuSeconds() {
    return CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
}

double ThreadCpuSeconds() {
    return CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
}

void ToggleInstructionCount() {
#ifdef CALLGRIND_TOGGLE_COLLECT
    CALLGRIND_TOGGLE_COLLECT;
#endif
}

void Print(std::string_view name, double value, std::string_view unit) {
    std::cout << name << ": " << value << ' ' << unit << std::endl;
}

}  // namespace Zeb::Bench
