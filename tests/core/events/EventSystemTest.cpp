/*
 * Sends events through one bus to four lettered listeners and reads the order of delivery from the
 * string they write into. An Ear can also run a callback once while it hears, which is how the
 * tests change the bus, send again or throw in the middle of a send. The rest covers event
 * numbers, arguments and the pooled helper that holds registrations.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/events/EventRegisterHelper.h"
#include "core/pool/ObjectPool.h"
#include "support/Testing.h"

namespace Zeb {
namespace {

using namespace Testing;
using testing::ElementsAre;

struct Ear : Trackable {
    Ear(std::string& into, char mark) : heard(into), letter(mark) {}
    OnEvent listener() { return Bind(this, &Ear::Hear); }
    void Hear() {
        heard += letter;
        // The callback is taken out before it runs, so one that sends again cannot call itself
        // without end; an empty one does nothing.
        std::exchange(once, nullptr)();
    }

    std::string& heard;
    char letter;
    Callback<> once;
};

class EventSystemTest : public testing::Test {
protected:
    static constexpr EventID KEY = EventID::GoldFly;

    std::string Send() {
        heard.clear();
        bus.Send(KEY);
        return heard;
    }

    EventSystem bus;
    std::string heard;
    Ear a{heard, 'A'}, b{heard, 'B'}, c{heard, 'C'}, d{heard, 'D'};
};

TEST(EventID, KeepsTheNumbersThatTablesUse) {
    EXPECT_EQ(static_cast<int>(EventID::OnChooseUpgradeButton), 32);
    EXPECT_EQ(static_cast<int>(EngineEventID::OnNeedHideBanner), 1000018);
    EXPECT_EQ(EnumName(static_cast<SDKEventID>(2000010)), "OnShareImageFinish");
    EXPECT_EQ(EnumName(static_cast<SDKEventID>(2000018)), "OnCountryCodeGet");
}

TEST_F(EventSystemTest, RefusesAListenerTwiceAndRemembersThatAKeyWasUsed) {
    const LogCapture log;
    EXPECT_FALSE(bus.Send(KEY));
    EXPECT_TRUE(bus.Register(KEY, a.listener()));
    EXPECT_FALSE(bus.Register(KEY, a.listener()));
    // GoldFly is number 12, so the plain number names the same key and is refused too.
    EXPECT_FALSE(bus.Register(12, a.listener()));
    EXPECT_THAT(log.lines(), ElementsAre("Already Register Same Event:GoldFly", "Already Register Same Event:12"));
    EXPECT_EQ(Send(), "A");

    bus.UnRegister(KEY, a.listener());
    EXPECT_EQ(Send(), "");
    // True even without listeners, because the key has been used.
    EXPECT_TRUE(bus.Send(KEY));
}

TEST_F(EventSystemTest, ListenersMayChangeTheListDuringASend) {
    for (Ear* ear : {&a, &b, &c}) bus.Register(KEY, ear->listener());
    b.once = [&] {
        bus.UnRegister(KEY, b.listener());
        bus.Register(KEY, d.listener());
    };
    // D joins during this send and still hears it, and C is not skipped when B leaves.
    EXPECT_EQ(Send(), "ABCD");
    a.once = [&] { bus.UnRegister(KEY, c.listener()); };
    EXPECT_EQ(Send(), "AD");
    a.once = [&] { bus.Send(KEY); };
    // A sends anew before D has its turn: outer A, inner A and D, then outer D.
    EXPECT_EQ(Send(), "AADD");
    a.once = [&] { bus.OnCacheReset(); };
    EXPECT_EQ(Send(), "A");
    EXPECT_FALSE(bus.Send(KEY));
}

TEST_F(EventSystemTest, SkipsADestroyedListenerAndPassesOnAnError) {
    // This Ear dies at the end of the statement, and nothing has unregistered its listener.
    bus.Register(KEY, std::make_unique<Ear>(heard, 'X')->listener());
    for (Ear* ear : {&a, &b}) bus.Register(KEY, ear->listener());
    a.once = [] { throw std::runtime_error("broken"); };
    EXPECT_THROW(Send(), std::runtime_error);
    EXPECT_EQ(heard, "A");
    EXPECT_EQ(Send(), "AB");
}

TEST_F(EventSystemTest, ArgumentsAreReadByExactType) {
    EventArgs received;
    bus.Register(KEY, [&](int, const EventArgs& args) { received = args; });
    bus.Send(KEY, "1.20K", true);
    EXPECT_EQ(received.Get<std::string>(0), "1.20K");
    EXPECT_TRUE(received.Get<bool>(1));
    EXPECT_EQ(received.GetOr(1, 5), 5);
    EXPECT_THROW(received.Get<int>(1), std::invalid_argument);
    EXPECT_THROW(received.Get<bool>(2), std::invalid_argument);
}

TEST_F(EventSystemTest, ARecycledHelperEndsOnlyItsOwnRegistrations) {
    bus.Register(KEY, a.listener());
    Pooled<EventRegisterHelper> helper(ObjectPool<EventRegisterHelper>::S()->Allocate());
    helper->setEventSystem(&bus);
    // A is already registered on the bus, so the helper gains only B and C, and its reset leaves A
    // in place.
    for (Ear* ear : {&a, &b, &c}) helper->Register(KEY, ear->listener());
    EXPECT_EQ(Send(), "ABC");
    helper.reset();
    EXPECT_EQ(Send(), "A");
}

}  // namespace
}  // namespace Zeb
