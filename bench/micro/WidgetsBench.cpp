// The widgets' share of a frame, on a screen busier than the home screen: a full-height list of twelve shop rows, some
// of it animated, and a counter that changes in every frame. DrawWidgets needs a display; xvfb-run gives one.

#include <benchmark/benchmark.h>

#include "core/Prelude.h"
#include "engine/Frame.h"
#include "engine/assets/Assets.h"
#include "engine/render/Graphics.h"
#include "engine/render/Window.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/events/Pointer.h"
#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/Text.h"
#include "engine/widgets/text/Typeface.h"
#include "preview/Stage.h"

namespace Zeb {
namespace {

constexpr int ROW_COUNT = 12;
constexpr int ROW_STEP = 106;

constexpr std::string_view SCREEN = R"({"layer": 5, "children": [
    {"name": "Eye", "components": {"Camera": {"orthographic": true, "layers": [5], "clear": "Color"}}},
    {"rect": {}, "components": {"Canvas": {"camera": "Eye"}, "GraphicRaycaster": {}, "Mask": {},
                                "ScrollView": {"content": "Rows"}}, "children": [{"name": "Rows"}]}]})";

constexpr std::string_view ROW = R"({"rect": {"height": 100}, "components": {"Image": {}}, "children": [
    {"rect": {"left": 10, "size": 80}, "components": {"Image": {"color": "#FFC83D"}, "LoopingTween": {"scale": 1.1}}},
    {"rect": {"left": 110, "top": 10, "size": [300, 40]}, "components": {"Text": {"text": "LV 24"}}},
    {"rect": {"left": 110, "top": 50, "size": [300, 40]}, "components": {"Text": {"text": "Cut price : 1.23K"}}},
    {"rect": {"right": 10, "size": [200, 76]}, "components": {"Image": {"color": "#FF5A4E"}, "Button": {}},
     "children": [{"components": {"Text": {"text": "11.20K", "outline": 3}}}]}]})";

/// Runs `step` for each iteration, after a change of the counter.
void Measure(benchmark::State& state, void (*step)()) {
    Json screen = Json::Parse(SCREEN);
    Json::Array rows(ROW_COUNT, Json::Parse(ROW));
    for (int row = 0; row < ROW_COUNT; ++row) rows[row]["rect"]["top"] = row * ROW_STEP;
    screen["children"].AsArray()[1]["children"].AsArray()[0]["children"] = rows;
    Text* counter = Preview::Stage({screen}).GetComponentInChildren<Text>();

    step();
    int count = 0;
    for ([[maybe_unused]] auto iteration : state) {
        counter->SetText(std::to_string(++count));
        step();
    }
    Scene::Clear();
}

void UpdateWidgets(benchmark::State& state) {
    Measure(state, [] { Frame::Run(); });
}

void HitWidgets(benchmark::State& state) {
    Measure(state, [] { benchmark::DoNotOptimize(Pointer::IsOverUI({300, 500})); });
}

void DrawWidgets(benchmark::State& state) {
    Window::Get().Show();
    Measure(state, Graphics::DrawToWindow);
    state.counters["calls"] = Graphics::statistics().drawCalls;
}

/// What the first sight of a character costs.
void TraceGlyph(benchmark::State& state) {
    Preview::Stage({});
    const auto font = Assets::Load<Font>("Fonts/Main");
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(font->Trace(U'S', Typeface::TEXELS_PER_EM));
    Scene::Clear();
}

BENCHMARK(UpdateWidgets)->Unit(benchmark::kMicrosecond);
BENCHMARK(HitWidgets)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawWidgets)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(TraceGlyph)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Zeb
