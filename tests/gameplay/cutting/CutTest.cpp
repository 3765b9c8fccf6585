#include <gmock/gmock.h>

#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/cutting/CuttingLine.h"
#include "gameplay/cutting/Fruit.h"
#include "gameplay/cutting/FruitItemRootObj.h"
#include "gameplay/cutting/RaycastCutControl.h"

namespace Zeb::Testing {
namespace {

class CutTest : public CuttingLine {
protected:
    void SetUp() override {
        StartLine();
        EventSystem::S()->Send(EventID::RoadFruitStop, true);
    }

    static void SetUpgrade(UpgradeType type, const std::string& value) {
        player().GetUpgradeInfoHelper()->GetUpgradeInfoByType(type)->SetValue(value);
    }

    /// Alone under the blade. Unless asked, what passes the blade uncut stays, so that a test sees what cuts did.
    static SceneObject& Serve(const std::string& name, bool fallsPastBlade = false) {
        FruitManager::S()->Clear();
        FruitManager::S()->Respawn(name);
        SceneObject& item = *items().front();
        item.transform().SetPosition({0, FruitManager::FRUIT_Y, 0});
        auto* fruit = item.GetComponent<FruitItemRootObj>();
        if (fruit && !fallsPastBlade) FromJson(Json::Parse(R"({"m_FallPastBlade": -1})"), *fruit);
        return item;
    }

    /// Measures a whole fruit, and gives what moves it along the road until that many of its slices have passed the
    /// blade.
    static auto PutPastTheBlade(SceneObject& fruit) {
        const float head = fruit.child(0).transform().localPosition().z;
        const float thickness = head - fruit.child(1).transform().localPosition().z;
        return [&fruit, head, thickness](float slices) {
            fruit.transform().SetPosition({0, FruitManager::FRUIT_Y, thickness * slices - head});
        };
    }

    /// Head first: "|" for a slice in place and "." for one that has gone.
    static std::string SlicesOf(SceneObject& fruit) {
        std::string slices;
        for (const auto* body : BodiesOf(fruit)) slices += body->isKinematic() ? '|' : '.';
        return slices;
    }

    /// Head first, whether in place or gone.
    static std::vector<RigidBody*> BodiesOf(SceneObject& fruit) {
        std::vector<RigidBody*> bodies;
        for (Transform* slice : fruit.GetComponent<FruitItemRootObj>()->slices()) {
            bodies.push_back(slice->GetComponent<RigidBody>());
        }
        return bodies;
    }
};

TEST_F(CutTest, ACutFreesTheSlicesAroundTheBlade) {
    struct Stroke {
        int number;
        int slicesPast;
    };
    const std::vector<std::pair<std::vector<Stroke>, std::string>> cases{
        {{{1, 0}}, ".|||||||||||||"},
        {{{1, 1}}, "...|||||||||||"},
        {{{1, 3}}, "...|||||||||||"},
        {{{1, 7}}, "|||||.....||||"},
        {{{1, 14}}, "|||||||||||..."},
        // A new stroke cuts only round the blade; the second of a tap also takes what passed in between.
        {{{1, 4}, {2, 11}}, "||.....||....."},
        {{{1, 4}, {1, 11}}, "||............"},
        {{{1, 2}, {1, 6}}, "...|.....|||||"},
        {{{1, 0}, {1, 2}}, "...|||||||||||"},
    };
    for (const auto& [strokes, expected] : cases) {
        SceneObject& fruit = Serve("Watermelon");
        auto& cuttable = *fruit.GetComponent<FruitItemRootObj>();
        FromJson(Json::Parse(R"({"m_CutPositionZ": 0, "m_LeftChildCount": 2, "m_HeadChildMaxIndex": 3})"), cuttable);
        ASSERT_EQ(SlicesOf(fruit), "||||||||||||||");

        const auto putPast = PutPastTheBlade(fruit);
        for (const Stroke stroke : strokes) {
            putPast(static_cast<float>(stroke.slicesPast) - 0.5F);
            cuttable.Split(stroke.number);
            RunFor(0.5);
        }
        EXPECT_EQ(SlicesOf(fruit), expected) << "last cut at " << strokes.back().slicesPast;
    }
}

TEST_F(CutTest, SlicesFanOutAndComeToRestFaceUp) {
    int slices = 0, faceUp = 0, offTheRoad = 0;
    for (const auto& record : player().m_FruitInfoList) {
        SceneObject& fruit = Serve(record->m_FruitName);
        RaycastCutControl::S()->RaycastToCut(1);
        RunFor(2.5);
        for (const auto* body : BodiesOf(fruit)) {
            if (body->isKinematic()) continue;
            EXPECT_GT(body->transform().position().y, -1) << body->object().path() << " fell through";
            ++slices;
            faceUp += body->isResting() && body->transform().TransformDirection(AXIS_Z).y > 0.9;
            offTheRoad += std::abs(body->transform().position().x) > 2;
        }
    }
    EXPECT_GT(faceUp, slices * 3 / 4);
    EXPECT_GT(offTheRoad, slices / 5);
}

TEST_F(CutTest, WhatRidesPastTheBladeUncutFallsWithoutPay) {
    const auto& gold = Hear(EventID::GoldFly);
    SceneObject& fruit = Serve("Watermelon", true);
    PutPastTheBlade(fruit)(4.5F);
    RunFrames(2);

    EXPECT_EQ(SlicesOf(fruit), "....||||||||||");
    EXPECT_EQ(player().GetCutCount(), 0);
    EXPECT_THAT(gold, testing::IsEmpty());

    // Once landed, they make room for those that follow.
    RunFor(2);
    const Transform& fallen = BodiesOf(fruit)[0]->transform();
    EXPECT_EQ(fallen.localScale(), Vec3(0));
    EXPECT_EQ(BodiesOf(fruit)[4]->transform().localScale(), Vec3(1));

    // They lie on the road, so it carries them on with the rest of the fruit instead of heaping them at the blade.
    const float fallenZ = fallen.position().z;
    FruitManager::S()->transform().SetPosition({0, 0, 1});
    RunFrames(2);
    EXPECT_NEAR(fallen.position().z, fallenZ + 1, 0.01);
}

TEST_F(CutTest, ACutLeavesToTheRoadTheSlicesThatFellPastTheBlade) {
    SceneObject& fruit = Serve("Watermelon", true);
    PutPastTheBlade(fruit)(4.5F);
    RunFrames(2);
    ASSERT_EQ(SlicesOf(fruit), "....||||||||||");
    RunFor(0.5);

    // As a cut around the blade lets them go: one that fell already, and the first still on the fruit.
    auto& cuttable = *fruit.GetComponent<FruitItemRootObj>();
    cuttable.SetCurrentIndex(3);
    cuttable.SetCurrentIndex(4);
    RunFrames(3);

    const RigidBody& fallen = *BodiesOf(fruit)[3];
    const RigidBody& thrown = *BodiesOf(fruit)[4];
    EXPECT_TRUE(fallen.object().IsWithin(fruit));
    EXPECT_LT(fallen.velocity().y, 0.5F);
    EXPECT_FALSE(thrown.object().IsWithin(fruit));
    EXPECT_GT(thrown.velocity().y, 1);
}

TEST_F(CutTest, ACutSliceFallsWhereItWasCutWhileTheRoadRidesOn) {
    SceneObject& fruit = Serve("Watermelon");
    FruitManager::S()->FruitMove(FruitManager::S()->object(), false);
    EventSystem::S()->Send(EventID::RoadFruitStop, false);
    RaycastCutControl::S()->RaycastToCut(1);
    RunFor(1.5);

    std::vector<std::pair<const RigidBody*, Vec3>> landed;
    for (const auto* body : BodiesOf(fruit)) {
        if (!body->isKinematic()) landed.emplace_back(body, body->transform().position());
    }
    ASSERT_FALSE(landed.empty());
    const float fruitZ = ZOf(&fruit);
    RunFor(1);

    ASSERT_GT(ZOf(&fruit) - fruitZ, 2);
    for (const auto& [body, place] : landed) {
        EXPECT_TRUE(body->isResting()) << body->object().name();
        EXPECT_LT(glm::distance(body->transform().position(), place), 0.05F) << body->object().name();
        EXPECT_LT(place.z, 3) << body->object().name() << " flew on with the road";
    }
}

TEST_F(CutTest, AFruitComesBackWholeEvenWhenRecycledInMidCut) {
    // In the midst of the release, and once every slice that went has shrunk away.
    for (const double recycledAfter : {0.12, 2.0}) {
        SceneObject& fruit = Serve("Watermelon");
        std::vector<Vec3> places;
        for (const auto& child : fruit.children()) places.push_back(child->transform().localPosition());
        RaycastCutControl::S()->RaycastToCut(1);
        RunFor(recycledAfter);
        ASSERT_NE(SlicesOf(fruit), "||||||||||||||");

        ASSERT_EQ(&Serve("Watermelon"), &fruit);
        RunFor(1);
        EXPECT_EQ(SlicesOf(fruit), "||||||||||||||");
        ASSERT_EQ(fruit.childCount(), std::ssize(places));
        const auto slices = fruit.GetComponent<FruitItemRootObj>()->slices();
        for (int i = 0; i < fruit.childCount(); ++i) {
            SCOPED_TRACE(fmt::format("slice {}, recycled after {} s", i, recycledAfter));
            const Transform& slice = fruit.child(i).transform();
            EXPECT_EQ(&slice, slices[i]);
            EXPECT_EQ(slice.localPosition(), places[i]);
            EXPECT_EQ(slice.localRotation(), NO_ROTATION);
            EXPECT_EQ(slice.localScale(), Vec3(1));
        }
    }
}

TEST_F(CutTest, NoLooseSliceOutlivesItsFruit) {
    SceneObject& fruit = Serve("Watermelon");
    RaycastCutControl::S()->RaycastToCut(1);
    RunFor(0.5);
    const auto slices = fruit.GetComponent<FruitItemRootObj>()->slices();
    const std::vector<Handle<Transform>> all(slices.begin(), slices.end());

    // As when the stage goes, with the line and all that rides it.
    Destroy(&FruitManager::S()->object());
    RunFrames(1);
    EXPECT_TRUE(std::ranges::all_of(all, [](const Handle<Transform>& slice) { return !slice; }));
}

TEST_F(CutTest, ACriticalCutPaysItsTruncatedRate) {
    const auto& gold = Hear(EventID::GoldFly);
    const auto& texts = Hear(EventID::ShowFloatAddGold);
    Serve("Watermelon");
    KnifeControl::S()->InitMgr();
    SetUpgrade(UpgradeType::CutPrice, "1050");
    SetUpgrade(UpgradeType::CriticalRate, "12.7");
    SetUpgrade(UpgradeType::CriticalChance, "-1");

    RaycastCutControl::S()->RaycastToCut(1);
    EventSystem::S()->Send(EventID::CriticalState, true);
    RaycastCutControl::S()->RaycastToCut(1);

    EXPECT_EQ(player().GetCutCount(), 2);
    ASSERT_EQ(gold.size(), 2U);
    EXPECT_EQ(gold[0].Get<BigInteger>(0), 1050);
    EXPECT_EQ(gold[1].Get<BigInteger>(0), 1176);
    EXPECT_TRUE(texts[0].Get<bool>(1));
    EXPECT_FALSE(texts[1].Get<bool>(1));
    EXPECT_EQ(texts[1].Get<std::string>(0), "1.17K");
}

TEST_F(CutTest, ACriticalRateBeyondAnIntPaysWhatAnIntCarries) {
    const auto& gold = Hear(EventID::GoldFly);
    auto& fruit = *Serve("Watermelon").GetComponent<FruitItemRootObj>();
    SetUpgrade(UpgradeType::CutPrice, "1050");
    SetUpgrade(UpgradeType::CriticalChance, "100");
    for (const char* rate : {"3e9", "1e38", "-250"}) {
        SetUpgrade(UpgradeType::CriticalRate, rate);
        fruit.AddCutPrice();
    }
    ASSERT_EQ(gold.size(), 3U);
    EXPECT_EQ(gold[0].Get<BigInteger>(0), BigInteger("22548578293"));
    EXPECT_EQ(gold[1].Get<BigInteger>(0), BigInteger("22548578293"));
    EXPECT_EQ(gold[2].Get<BigInteger>(0), 0);
}

TEST_F(CutTest, TheCriticalChanceIsAPercentage) {
    const auto& criticals = Hear(EventID::Critical);
    auto& fruit = *Serve("Watermelon").GetComponent<FruitItemRootObj>();
    SetUpgrade(UpgradeType::CriticalChance, "20");
    for (int cut = 0; cut < 5000; ++cut) fruit.AddCutPrice();
    EXPECT_NEAR(criticals.size(), 1000, 150);
}

TEST_F(CutTest, ABoxOpensOnceAndOffersOnlyWhatThePlayerLacks) {
    const auto& offers = Hear(EventID::BoxesOpen);
    const auto cutTwice = [](const char* name) {
        const auto* body = Serve(name).GetComponent<MeshRenderer>();
        EXPECT_TRUE(body->enabled()) << name;
        RaycastCutControl::S()->RaycastToCut(1);
        RaycastCutControl::S()->RaycastToCut(1);
        EXPECT_FALSE(body->enabled()) << name;
    };
    SetUpgrade(UpgradeType::CutPrice, "7");
    for (const auto& fruit : player().m_FruitInfoList) fruit->m_IsUnlock = fruit->m_Index != 5;
    for (const auto& weapon : player().m_WeaponInfoList) weapon->m_IsUnlock = weapon->m_Index != 2;

    for (const char* name : {"GoldBox", "FruitBox", "WeaponBox"}) cutTwice(name);
    player().m_WeaponInfoList[2]->m_IsUnlock = true;
    cutTwice("WeaponBox");

    ASSERT_EQ(offers.size(), 3U);
    EXPECT_EQ(offers[0].Get<PropType>(0), PropType::Gold);
    EXPECT_EQ(offers[0].Get<BigInteger>(1), 350);
    EXPECT_EQ(offers[1].Get<PropType>(0), PropType::Fruit);
    EXPECT_EQ(offers[1].Get<int>(1), 5);
    EXPECT_EQ(offers[2].Get<PropType>(0), PropType::Weapon);
    EXPECT_EQ(offers[2].Get<int>(1), 2);
    EXPECT_EQ(player().GetCutCount(), 0);
}

}  // namespace
}  // namespace Zeb::Testing
