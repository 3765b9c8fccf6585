/*
 * Watches which hooks an actor calls on its components, and in what order. Traced components write
 * each hook with their class name into one shared trace, and a test compares that trace after it
 * has woken, run or destroyed the home object. Home starts asleep, so Game adds its Usual only
 * once a test activates home.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/actor/AbstractModuleMgr.h"
#include "support/Testing.h"

namespace Zeb {
namespace {

using namespace Testing;
using testing::ElementsAre;

std::vector<std::string> s_Trace;

std::vector<std::string> TakeTrace() {
    return std::exchange(s_Trace, {});
}

template <class Base>
struct Traced : Base {
    // typeid of *this gives the most derived class, so a First is noted as First although the hook
    // is written here.
    void Note(const char* step) { s_Trace.push_back(step + ClassName(typeid(*this))); }
    void OnComAwake() override { Note("wake "); }
    void OnComStart() override { Note("start "); }
    void OnComDestroy() override { Note("destroy "); }
};

struct Usual : Traced<AbstractModule> {
    void OnComUpdate(float) override { Note("update "); }
};
struct First : Usual {
    int comOrder() const override { return ComOrderDefine::FIRST; }
};
struct Placed : Traced<AbstractMonoModule> {};
struct Leaver : Usual {
    void OnComUpdate(float) override {
        actor()->RemoveCom<First>();
        actor()->RemoveCom(this);
    }
};
struct Recruiter : Usual {
    void OnComAwake() override { actor()->AddCom<First>(); }
};

struct Game : AbstractModuleMgr {
    void OnActorAwake() override { AddCom<Usual>(); }
};

class AbstractActorTest : public testing::Test {
protected:
    static SceneObject& Asleep(SceneObject& object) {
        object.SetActive(false);
        return object;
    }

    SceneObject& home = Asleep(SceneObject::Create("Home"));
    Game& game = home.AddComponent<Game>();
};

TEST_F(AbstractActorTest, TakesItsComponentsThroughTheirLifeFromTheLastAdded) {
    // Placed is there before Game wakes and adds Usual, yet the later Usual goes first through
    // waking and starting.
    home.AddComponent<Placed>();
    home.SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre("wake Usual", "wake Placed", "start Usual", "start Placed", "update Usual"));

    // On an actor already running, a component wakes and starts inside AddCom, without waiting for
    // a frame.
    game.AddCom<First>();
    EXPECT_THAT(TakeTrace(), ElementsAre("wake First", "start First"));
    RunFrames();
    DestroyNow(&home);
    EXPECT_THAT(TakeTrace(),
                ElementsAre("update Usual", "update First", "destroy First", "destroy Usual", "destroy Placed"));
}

TEST_F(AbstractActorTest, HoldsOneOfEachExactClass) {
    const LogCapture log;
    const First* first = game.AddCom<First>();
    // The template also finds a derived class, while typeid asks for the exact one; home still
    // sleeps, so no Usual exists yet.
    EXPECT_EQ(game.GetCom<Usual>(), first);
    EXPECT_EQ(game.GetCom(typeid(Usual)), nullptr);
    home.SetActive(true);

    // The refused duplicate is still returned, but belongs to no actor.
    EXPECT_EQ(game.AddCom<First>()->actor(), nullptr);
    EXPECT_THAT(log.lines(), ElementsAre("Already Add Component:Home"));
    EXPECT_EQ(game.GetModule("First"), first);
}

TEST_F(AbstractActorTest, ComponentsMayAddAndRemoveOthersFromTheirHooks) {
    game.AddCom<Recruiter>();
    game.AddCom<Leaver>();
    const Handle<Placed> placed = game.AddMonoCom<Placed>();
    home.SetActive(true);
    RunFrames(2);
    EXPECT_THAT(s_Trace, testing::IsSupersetOf({"wake First", "start First", "destroy First", "destroy Leaver"}));
    // Leaver removes First before its first update comes round.
    EXPECT_THAT(s_Trace, testing::Not(testing::Contains("update First")));
    EXPECT_EQ(game.GetModule("Leaver"), nullptr);

    game.RemoveCom<Placed>();
    RunFrames();
    EXPECT_FALSE(placed);
}

TEST_F(AbstractActorTest, AComponentDestroyedByHandMakesRoomForTheNext) {
    home.SetActive(true);
    RunFrames();
    AbstractActor::DestroyCom(*game.GetCom<Usual>());
    TakeTrace();

    game.AddCom<First>();
    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre("wake First", "start First", "update First"));
    // A refused component would have no actor, so this shows that the place of the old Usual is
    // free.
    EXPECT_TRUE(game.AddCom<Usual>()->actor());
}

}  // namespace
}  // namespace Zeb
