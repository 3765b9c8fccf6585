/*
 * Checks callback lists, JSON text and calendar dates. The callback tests let their targets record
 * what reaches them, so that one comparison proves both the order and the number of calls. The
 * JSON and date tests turn text into values and back, then feed in input that has to be refused.
 */
#include <gtest/gtest.h>

#include "engine/system/Callback.h"
#include "engine/system/Json.h"
#include "support/Testing.h"

namespace Zeb::Testing {
namespace {

struct Tally : Trackable {
    explicit Tally(std::string& calls) : calls(calls) {}
    void Add(int amount) { calls += std::to_string(amount); }
    void Mark() { calls += "m"; }
    std::string& calls;
};

TEST(Callback, CombinesComparesAndOutlivesItsTarget) {
    std::string calls;
    auto first = std::make_unique<Tally>(calls);
    Tally second(calls);
    Callback<int> callback = Bind(first.get(), &Tally::Add);
    EXPECT_EQ(callback, Callback<int>(Bind(first.get(), &Tally::Add)));
    EXPECT_NE(callback, Callback<int>(Bind(&second, &Tally::Add)));
    EXPECT_NE(callback, Callback<int>(Bind(first.get(), &Tally::Mark)));

    // The list is now Add, Mark, Add, so callback(1) writes 1m1. Removal takes the last equal
    // entry, so callback(2) writes 2m and not m2. With first gone its entry is skipped, and
    // callback(3) adds just m.
    callback += Bind(&second, &Tally::Mark);
    callback += Bind(first.get(), &Tally::Add);
    callback(1);
    callback -= Bind(first.get(), &Tally::Add);
    callback(2);
    first.reset();
    callback(3);
    EXPECT_EQ(calls, "1m12mm");
}

TEST(Callback, ATargetMayDestroyTheCallbackThatIsCallingIt) {
    auto callback = std::make_unique<Callback<>>();
    int calls = 0;
    *callback += [&] { callback.reset(); };
    *callback += [&] { ++calls; };
    (*callback)();
    // The second entry still runs although the first one has destroyed the list in the middle of
    // the call.
    EXPECT_EQ(calls, 1);
}

TEST(Json, KeepsOrderAndWritesPlainAscii) {
    const std::string text = R"({"z":[1,-2.5,3.0,true,null],"a":"\"\\\n\u00E9\u6C34\uD83C\uDF49/"})";
    EXPECT_EQ(Json::Parse(text).ToString(), text);
    EXPECT_EQ(Json::Parse(text).At("a").AsString(), "\"\\\né水🍉/");
    EXPECT_EQ(Json(0.1F).ToString(), "0.1");
    EXPECT_EQ(Json("a\xFF").ToString(), R"("a\uFFFD")");
    // The deep nesting has to end in a JsonError instead of exhausting the stack.
    for (const std::string& bad : {std::string(), std::string("{\"a\":1} x"), std::string(100000, '[')}) {
        EXPECT_THROW(Json::Parse(bad), JsonError);
    }
}

TEST(DateTime, CountsFromYearOneAndReadsOnlyRealDates) {
    EXPECT_EQ(DateTime::UnixEpoch().ticks(), 621'355'968'000'000'000);
    const DateTime leapDay(2028, 2, 29, 23, 59, 59);
    EXPECT_EQ(leapDay.AddSeconds(1).ToString(), "2028-03-01T00:00:00");
    // One second apart, yet one day: calendar dates are compared, not spans of 24 hours.
    EXPECT_EQ(leapDay.AddSeconds(1).DaysSince(leapDay), 1);
    EXPECT_EQ(leapDay.dayOfYear(), 60);
    EXPECT_EQ(DateTime::Parse(leapDay.ToString()), leapDay);
    EXPECT_EQ(DateTime::Parse("2028-02-29"), leapDay.date());
    for (const char* bad : {"", "2027-02-29", "2028-13-01", "0000-01-01", "2028-02-29T24:00:00", "2/29/2028 "}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

}  // namespace
}  // namespace Zeb::Testing
