#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// What the game benchmarks read off the process, and how they print it.

namespace Zeb::Bench {

/// Frame times, or any other samples, in the units they were taken in.
struct Spread {
    double mean = 0;
    double p99 = 0;
    double max = 0;
};
Spread SpreadOf(std::vector<double> samples);

/// In MiB: the most the process has held in memory, what it holds now, and what its heap has handed out.
struct Memory {
    double peak = 0;
    double resident = 0;
    double heap = 0;
};
Memory MemoryNow();

/// What the game keeps alive, by kind.
struct Census {
    std::size_t objects = 0;
    std::size_t timers = 0;
    std::size_t tweens = 0;
    std::size_t listeners = 0;
    std::size_t tasks = 0;
};
Census CensusNow();

/// Seconds on the machine's steady clock, which every process reads alike.
double SteadySeconds();

/// Processor time that this process has used, in all its threads and in the calling thread alone.
double ProcessCpuSeconds();
double ThreadCpuSeconds();

/// Under callgrind started with --collect-atstart=no, starts or stops counting instructions; elsewhere does nothing.
void ToggleInstructionCount();

/// One figure, as `name: value unit`, on standard output.
void Print(std::string_view name, double value, std::string_view unit);

}  // namespace Zeb::Bench
