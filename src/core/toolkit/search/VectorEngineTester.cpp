/*
 * Fills a search engine with fifteen points, five along each of two axes and five on their
 * diagonal, and ranks them against a target on demand. Awake adds the points once; Update does
 * nothing until the debug flag is set.
 */
#include "core/toolkit/search/VectorEngineTester.h"

#include "core/log/Log.h"

namespace Zeb {
namespace {

constexpr int POINTS_PER_LINE = 5;
constexpr int RESULT_COUNT = 3;

}  // namespace

void VectorEngineTester::Describe(Fields<VectorEngineTester>& fields) {
    fields.Add("m_Debug", &VectorEngineTester::m_Debug);
    fields.Add("m_TargetValue", &VectorEngineTester::m_TargetValue);
}

void VectorEngineTester::Awake() {
    const std::pair<std::string_view, Vec2> lines[] = {{"X{0}", {1, 0}}, {"Y{0}", {0, 1}}, {"X{0}Y{0}", {1, 1}}};
    for (const auto& [name, direction] : lines) {
        for (int step = 1; step <= POINTS_PER_LINE; ++step) {
            // For the diagonal, step 3 gives the point (3, 3), named X3Y3.
            const Vec2 point = direction * static_cast<float>(step);
            m_Engine.AddSourceData(&m_Points.emplace_back(Format(name, step), point.x, point.y, 0));
        }
    }
}

void VectorEngineTester::Update() {
    // Clears the flag as it reads it, so setting it once gives one ranking.
    if (!std::exchange(m_Debug, false)) return;
    m_Engine.SortData(VectorDataTester("Target", m_TargetValue.x, m_TargetValue.y, m_TargetValue.z));
    // Awake added more points than are asked for here, and each is a VectorDataTester, which the
    // cast relies on.
    for (int i = 0; i < RESULT_COUNT; ++i)
        Log::i("Result:{0}", static_cast<VectorDataTester*>(m_Engine.GetData(i))->name);
}

}  // namespace Zeb
