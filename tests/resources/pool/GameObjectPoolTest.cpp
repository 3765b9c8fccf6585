/*
 * Checks that pools hand out copies of a template, take them back for reuse and stay within their
 * limits. Instances pass from Allocate to a user and return through Recycle, either by hand or
 * after a delay set in the template. The pools belong to the GameObjectPoolMgr singleton, and
 * destroyed instances vanish only once frames have run, so the tests call RunFrames before looking
 * at their handles.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "resources/pool/AutoRecycleGameObject.h"
#include "resources/pool/GameObjectPoolMgr.h"
#include "support/Testing.h"

namespace Zeb {
namespace {

using namespace Testing;
using testing::ElementsAre;

AssetRef<Template> MakeTemplate(std::string_view json = "{}") {
    return std::make_shared<Template>("Original", Json::Parse(json), nullptr);
}

class GameObjectPoolTest : public testing::Test {
protected:
    // Counts the instances asleep in the pool, not those handed out. The pool must exist, as the
    // result of FindPool is used unchecked.
    int Cached(std::string_view name) const { return pools.group().FindPool(name)->currentCount(); }

    GameObjectPoolMgr& pools = *GameObjectPoolMgr::S();
    LogCapture log;
};

TEST_F(GameObjectPoolTest, KeepsUpToItsLimitAsleepAndNeverOneInstanceTwice) {
    // Five are asked for in advance, but only the two that may be kept are made.
    pools.AddPool("Pip", MakeTemplate(), 2, 5);
    EXPECT_EQ(Cached("Pip"), 2);
    // Only the two that it keeps were made, so a third may be.
    pools.group().FindPool("Pip")->setMaxCreateCount(3);
    const Handle<SceneObject> a = pools.Allocate("Pip"), b = pools.Allocate("Pip"), c = pools.Allocate("Pip");
    EXPECT_EQ(c->path(), "[Tools]/PoolMgr/Pip/Pip");
    // An allocated instance still hangs under the pool and is not active until its user moves it
    // elsewhere.
    EXPECT_FALSE(c->activeInHierarchy());
    a->SetParent(nullptr);

    // The repeated returns are ignored, or one instance could be handed out twice. With "a" and
    // "b" asleep the limit of 2 is reached, so "c" is destroyed.
    for (SceneObject* instance : {a, a, b, b, c}) pools.Recycle(instance);
    RunFrames();
    EXPECT_FALSE(c);
    EXPECT_FALSE(a->activeInHierarchy());
    // The last one returned comes out first.
    EXPECT_THAT((std::array{pools.Allocate("Pip"), pools.Allocate("Pip")}), ElementsAre(b.get(), a.get()));
}

TEST_F(GameObjectPoolTest, ReportsMisuse) {
    // A pool without a template is still registered, so the second AddPool is refused and does not
    // supply the missing one.
    pools.AddPool("Empty", nullptr, 1, 1);
    pools.AddPool("Empty", MakeTemplate(), 1, 1);
    EXPECT_EQ(pools.Allocate("Empty"), nullptr);
    EXPECT_EQ(pools.Allocate("Unknown"), nullptr);
    pools.Recycle(&SceneObject::Create("Stray"));
    EXPECT_THAT(log.lines(), ElementsAre("Already Init GameObjectPool:Empty", "GameObjectPool Not Init With Prefab.",
                                         "Allocate Not Find Pool:Unknown", "Recycle Not Find Pool:Stray"));
}

TEST_F(GameObjectPoolTest, AUIPoolHidesByLayerAndCopiesASceneObjectAsItLooks) {
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.transform().SetLocalScale(Vec3(0.5F));
    const Handle<SceneObject> toast = &SceneObject::Create("Toast", &canvas);
    SceneObject::Create("Label", toast);
    const auto pool = pools.CreatePool("Toasts", toast, -1, 0, UIPoolStrategy::S());
    pool->setMaxCreateCount(1);

    const Handle<SceneObject> copy = pool->Allocate();
    // The single permitted instance is in use, so there is nothing to give.
    EXPECT_EQ(pool->Allocate(), nullptr);
    // The copy takes on the scale the original has on screen, here halved by its canvas, not just
    // its local scale.
    EXPECT_EQ(copy->transform().worldScale(), Vec3(0.5F));
    EXPECT_EQ(copy->child(0).layer(), 5);
    pool->Recycle(copy);
    // Recycling moves the children to another layer as well and leaves the instance active, which
    // spares switching it off and on.
    EXPECT_EQ(copy->child(0).layer(), 10);
    EXPECT_TRUE(copy->activeInHierarchy());

    // Destroys the original along with the copy, which shows once frames have run.
    pool->RemoveAllObject(true, true);
    RunFrames();
    EXPECT_FALSE(copy || toast);
}

TEST_F(GameObjectPoolTest, AnAutoRecycledInstanceReturnsOnlyIfItStaysActive) {
    pools.AddPool("Spark", MakeTemplate(R"({"components": {"AutoRecycleGameObject": {"m_DelayTime": 2}}})"), 5, 0);
    SceneObject *shown = pools.Allocate("Spark"), *hidden = pools.Allocate("Spark");
    shown->SetParent(nullptr);
    hidden->SetParent(nullptr);
    RunFor(1.9);
    // Switched off 0.1 seconds before its delay of 2 ends, so its return never happens. At 2.9
    // seconds only the other instance is back.
    hidden->SetActive(false);
    EXPECT_EQ(Cached("Spark"), 0);
    RunFor(1);
    EXPECT_EQ(Cached("Spark"), 1);
    EXPECT_EQ(pools.Allocate("Spark"), shown);
}

}  // namespace
}  // namespace Zeb
