// The world's share of a frame: a road with fourteen fruit at 540 by 960. The whole frame has a budget of 16 ms on a
// software renderer. Needs a display; xvfb-run gives one.

#include <benchmark/benchmark.h>

#include "core/Prelude.h"
#include "engine/render/Graphics.h"
#include "engine/render/Window.h"
#include "engine/scene/Scene.h"
#include "preview/Stage.h"

namespace Zeb {
namespace {

constexpr int FRUIT_COUNT = 14;
constexpr float FRUIT_SPACING = 2.8F;
constexpr float ROAD_LENGTH = 44;
constexpr std::array FRUIT{"Watermelon", "Orange", "Apple", "Pineapple", "Kiwi", "Peach", "Coconut"};

Json Item(const std::string& name, Vec3 position) {
    return Json::Object{{"include", name}, {"position", ToJson(position)}};
}

void DrawRoad(benchmark::State& state) {
    Json::Array items{Item("GamePlayRoot", {})};
    for (const float z : {0.0F, -ROAD_LENGTH}) items.push_back(Item(fmt::format("Road{}", state.range()), {0, 0, z}));
    for (int i = 0; i < FRUIT_COUNT; ++i) items.push_back(Item(FRUIT[i % FRUIT.size()], {0, 0.2F, -FRUIT_SPACING * i}));
    Preview::Stage(items);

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
