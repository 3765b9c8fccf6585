/*
 * Checks the nearest-neighbour search over weighted axes, its separate ratio score, and a
 * component that logs search results. The engine is given pointers to vectors owned by the test,
 * and a query writes each distance into the source's score before returning the nearest one.
 */
#include <gmock/gmock.h>

#include "core/toolkit/search/VectorEngineTester.h"
#include "engine/scene/SceneObject.h"
#include "support/Testing.h"

namespace Zeb {
namespace {

TEST(VectorEngineTest, RanksByWeightedDistance) {
    VectorDataTester near("near", 3, 0, 0);
    VectorDataTester far("far", 4, 9, 0);
    const VectorDataTester target("target", 4, 0, 0);
    VectorEngine engine(3);
    EXPECT_EQ(engine.Query(target), nullptr);

    engine.AddSourceData(std::vector<VectorData*>{&far, &near});
    // With equal weights near scores (4-3)² = 1 and far scores 9² = 81. Once only the first axis
    // counts, far scores 0 and wins.
    EXPECT_EQ(engine.Query(target), &near);
    EXPECT_EQ(far.vectorScore(), 81);
    engine.SetDiamensionWeight({1, 0, 0});
    EXPECT_EQ(engine.Query(target), &far);
    EXPECT_EQ(engine.GetData(2), nullptr);
    EXPECT_THROW(engine.Query(VectorData(4)), std::invalid_argument);

    // A target of two axes leaves the third out, and a source may be longer than it.
    engine.SetDiamensionWeight({1, 1});
    VectorData flat(2);
    flat[0] = 4;
    flat[1] = 9;
    EXPECT_EQ(engine.Query(flat), &far);
    EXPECT_EQ(engine.SqrMagnitude(flat, near), 1 + 81);
}

TEST(VectorEngineTest, ScoresRatios) {
    // The score does not simply fall with distance from 1: it is 0 at 1.5 but 100 at 2, and NAN
    // scores 100 too.
    const std::pair<float, float> cases[] = {{0.79f, 0}, {0.875f, 87.5f}, {1.125f, 225},
                                             {1.5f, 0},  {2, 100},        {NAN, 100}};
    for (const auto& [ratio, score] : cases)
        EXPECT_NEAR(VectorEngine::CalculateSingleAxis(ratio, 1), score, 0.01) << ratio;
    EXPECT_EQ(VectorEngine(3).SqrMagnitude2(VectorDataTester("", 0, 1, 3), VectorDataTester("", 1, 1, 1)),
              100 + 125 + 4);
}

TEST(VectorEngineTest, TheTesterLogsTheThreeNearestPointsOnce) {
    const Testing::LogCapture log;
    auto& tester = SceneObject::Create("Tester").AddComponent<VectorEngineTester>();
    FromJson(Json::Parse(R"({"m_Debug": true, "m_TargetValue": [2.2, 0.1, 0]})"), tester);
    // Three frames run, so a tester that logged in each of them would give nine lines.
    Testing::RunFrames(3);
    EXPECT_THAT(log.lines(), testing::ElementsAre("Result:X2", "Result:X3", "Result:X1"));
}

}  // namespace
}  // namespace Zeb
