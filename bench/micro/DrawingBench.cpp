// The world's share of a frame: a road with fourteen fruit at 540 by 960. The whole frame has a budget of 16 ms on a
// software renderer. Needs a display; xvfb-run gives one.

#include <benchmark/benchmark.h>

#include "core/Prelude.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Package.h"
#include "engine/render/Graphics.h"
#include "engine/render/Window.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace Zeb {
namespace {

constexpr int FRUIT_COUNT = 14;
constexpr float FRUIT_SPACING = 2.8F;
constexpr float ROAD_LENGTH = 44;
constexpr std::array FRUIT{"Watermelon", "Orange", "Apple", "Pineapple", "Kiwi", "Peach", "Coconut"};

AssetRef<Bundle> OpenBundle(std::string_view name) {
    return Bundle::LoadFromFile(
        fmt::format("{}{}assets/Assets/game/{}", Package::MainPath().string(), Package::SEPARATOR, name));
}

void Place(Bundle& bundle, const std::string& name, Vec3 position) {
    Instantiate(dynamic_cast<const Template&>(*bundle.LoadAsset(name))).transform().SetPosition(position);
}

void DrawRoad(benchmark::State& state) {
    RegisterEngineTypes();
    const auto items = OpenBundle("items");
    const auto stage = OpenBundle("stage");
    const auto roads = OpenBundle("roads");
    Place(*stage, "GamePlayRoot", {});
    for (const float z : {0.0F, -ROAD_LENGTH}) Place(*roads, fmt::format("Road{}", state.range()), {0, 0, z});
    for (int i = 0; i < FRUIT_COUNT; ++i) Place(*items, FRUIT[i % FRUIT.size()], {0, 0.2F, -FRUIT_SPACING * i});

    Window::Get().Show();
    Graphics::DrawToWindow();
    for ([[maybe_unused]] auto iteration : state) Graphics::DrawToWindow();
    state.counters["calls"] = Graphics::statistics().drawCalls;
    state.counters["triangles"] = Graphics::statistics().triangles;
    Scene::Clear();
}

BENCHMARK(DrawRoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
}  // namespace Zeb
