/*
 * Times opening the main package and one bundle from the streaming assets. Each iteration makes
 * the whole call again and keeps nothing, so releasing the result is timed too.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/Bundle.h"
#include "engine/assets/Package.h"
#include "resources/files/FilePath.h"

namespace Zeb {
namespace {

void OpenPackage(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Engine::Package::Open(Engine::Package::MainPath()));
    }
}
BENCHMARK(OpenPackage)->Unit(benchmark::kMillisecond);

void OpenLargestBundle(benchmark::State& state) {
    for (auto _ : state) {
        if (!Engine::Bundle::LoadFromFile(FilePath::streamingAssetsPath() + "Assets/game/items")) {
            state.SkipWithError("the bundle is missing");
        }
    }
}
BENCHMARK(OpenLargestBundle)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Zeb
