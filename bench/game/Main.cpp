// zeb-game-bench: the whole game's figures on this machine. `bench/run` runs each mode; bench/README.md reads them.
//
//   startup [RUNS]   launch to the first frame and to the end of the start-up process, new and returning player
//   steady [SECONDS] a frame without drawing in the busiest steady play, on the simulated clock
//   frame [SECONDS]  the same with drawing into the window, and the draw calls of the home screen
//   soak [HOURS]     memory and live objects at the end of each simulated hour of play
//
// ZEB_BENCH_LOG=1 shows the game's log, which the figures otherwise keep to themselves.

#include <iostream>
#include <string>

#include "app/AppTypes.h"
#include "engine/render/Graphics.h"
#include "engine/render/Window.h"
#include "engine/system/DataFolderLock.h"
#include "engine/system/EngineLog.h"
#include "game/Measures.h"
#include "game/Player.h"
#include "game/Startup.h"
#include "support/Testing.h"

namespace Zeb::Bench {
namespace {

constexpr double MS_PER_SECOND = 1000;
constexpr double SECONDS_PER_HOUR = 3600;

void PrintFrames(std::string_view name, std::vector<double> seconds) {
    Print(fmt::format("{} frames", name), static_cast<double>(seconds.size()), "");
    for (double& sample : seconds) sample *= MS_PER_SECOND;
    const Spread spread = SpreadOf(std::move(seconds));
    Print(fmt::format("{} mean", name), spread.mean, "ms");
    Print(fmt::format("{} p99", name), spread.p99, "ms");
    Print(fmt::format("{} max", name), spread.max, "ms");
}

std::vector<double> PlayAndTime(Player& player, double seconds) {
    std::vector<double> times;
    for (auto frames = std::lround(seconds * Testing::FRAMES_PER_SECOND); frames > 0; --frames) {
        times.push_back(player.PlayFrame());
    }
    return times;
}

void MeasureSteadyPlay(double seconds) {
    Player player(Drawing::Off);
    // The first seconds fill the road and the pools.
    player.Play(seconds / 2);
    player.SetCounting(true);
    PrintFrames("steady", PlayAndTime(player, seconds));
    player.SetCounting(false);
    Print("objects", static_cast<double>(CensusNow().objects), "");
}

void MeasureDrawnFrames(double seconds) {
    Player player(Drawing::ToWindow);
    const glm::ivec2 size = Window::Get().pixelSize();
    Print("window width", size.x, "px");
    Print("window height", size.y, "px");
    Print("software", Window::Get().isSoftware() ? 1 : 0, "");
    Print("home draw calls", Graphics::statistics().drawCalls, "");
    Print("home triangles", Graphics::statistics().triangles, "");
    player.Play(seconds / 2);
    int mostCalls = 0;
    std::vector<double> times;
    const double process = ProcessCpuSeconds();
    const double thread = ThreadCpuSeconds();
    for (auto frames = std::lround(seconds * Testing::FRAMES_PER_SECOND); frames > 0; --frames) {
        times.push_back(player.PlayFrame());
        mostCalls = std::max(mostCalls, Graphics::statistics().drawCalls);
    }
    // Wall-clock times suffer most on a busy machine; the processor time a frame costs suffers less.
    const auto perFrame = [&times](double cpuSeconds) {
        return cpuSeconds * MS_PER_SECOND / static_cast<double>(times.size());
    };
    Print("drawn cpu, all threads", perFrame(ProcessCpuSeconds() - process), "ms");
    Print("drawn cpu, main thread", perFrame(ThreadCpuSeconds() - thread), "ms");
    Print("most draw calls", mostCalls, "");
    PrintFrames("drawn", std::move(times));
}

void PrintHour(int hour, const Memory& memory, const Census& census) {
    std::cout << fmt::format(
                     "hour {}: heap {:.2f} MiB, resident {:.2f} MiB, objects {}, timers {}, tweens {}, "
                     "listeners {}, tasks {}",
                     hour, memory.heap, memory.resident, census.objects, census.timers, census.tweens, census.listeners,
                     census.tasks)
              << std::endl;
}

/// Prints each hour, then how much the last grew over the first.
void Soak(int hours) {
    Player player(Drawing::Off);
    Memory first;
    for (int hour = 1; hour <= hours; ++hour) {
        player.Play(SECONDS_PER_HOUR);
        const Memory memory = MemoryNow();
        PrintHour(hour, memory, CensusNow());
        if (hour == 1) first = memory;
        if (hour == hours && hours > 1) {
            Print("heap growth", memory.heap - first.heap, "MiB");
            Print("resident growth", memory.resident - first.resident, "MiB");
        }
    }
}

int Usage() {
    std::cerr << "Usage: zeb-game-bench startup [RUNS] | steady [SECONDS] | frame [SECONDS] | soak [HOURS]\n";
    return 2;
}

int Run(std::string_view mode, double amount) {
    if (mode == "startup-child" || mode == "bare-child") {
        const DataFolderLock lock;
        RegisterAllTypes();
        mode == "bare-child" ? ReportBareWindow() : ReportStartup();
        return 0;
    }
    if (mode == "startup") {
        MeasureStartup(amount > 0 ? static_cast<int>(amount) : 5);
        return 0;
    }
    const Testing::TemporaryFolder home;
    Testing::Isolate(home.path());
    EngineLog::SetEcho(std::getenv("ZEB_BENCH_LOG") != nullptr);
    RegisterAllTypes();
    if (mode == "steady") {
        MeasureSteadyPlay(amount > 0 ? amount : 60);
    } else if (mode == "frame") {
        MeasureDrawnFrames(amount > 0 ? amount : 20);
    } else if (mode == "soak") {
        Soak(amount > 0 ? static_cast<int>(amount) : 8);
    } else {
        return Usage();
    }
    return 0;
}

}  // namespace
}  // namespace Zeb::Bench

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) return Zeb::Bench::Usage();
    try {
        return Zeb::Bench::Run(argv[1], argc == 3 ? std::stod(argv[2]) : 0);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
