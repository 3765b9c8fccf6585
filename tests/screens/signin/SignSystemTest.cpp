/*
 * Writes the last signed day and its date straight into the preferences, then checks which day a
 * sign-in state loaded from them offers next. Days count from 0, and -1 stands for none.
 */
#include <gmock/gmock.h>

#include "core/events/EventSystem.h"
#include "engine/system/Clock.h"
#include "engine/system/Preferences.h"
#include "screens/signin/SignSystem.h"

namespace Zeb::Testing {
namespace {

// These have to match the keys under which the state named "week" is stored, or the tests would
// prepare values it never reads.
constexpr std::string_view DATE_KEY = "sign_key_week_1298";
constexpr std::string_view INDEX_KEY = "signindex_key_week_1298";

// A negative `daysAgo` gives a date in the future: -365 signs a year ahead.
void StoreSigned(int index, int daysAgo) {
    Preferences::SetInt(INDEX_KEY, index);
    Preferences::SetString(DATE_KEY, Clock::Now().AddDays(-daysAgo).ToDateString());
}

TEST(SignSystemTest, AStreakGoesOnDayByDayAndStartsAgainAfterAGapOrItsLastDay) {
    struct Case {
        int signedIndex;
        int daysAgo;
        int signable;
        int storedIndex;
    };
    // The last day is 6. Day 3 signed yesterday offers 4; day 6 signed yesterday offers 0 and
    // clears the stored index to -1, as does a gap of two days. Signed today, nothing is offered
    // and the index stays.
    for (const auto& [signedIndex, daysAgo, signable, storedIndex] : {
             Case{3, 1, 4, 3},
             Case{6, 1, 0, -1},
             Case{3, 2, 0, -1},
             Case{3, 0, -1, 3},
             // Signed under a clock a year ahead.
             Case{3, -365, 0, -1},
         }) {
        SCOPED_TRACE(testing::Message() << signedIndex << " signed " << daysAgo << " days ago");
        StoreSigned(signedIndex, daysAgo);
        const SignSystem::SignState state("week", 6);
        EXPECT_EQ(state.signAbleIndex(), signable);
        EXPECT_EQ(Preferences::GetInt(INDEX_KEY), storedIndex);
    }
}

TEST(SignSystemTest, TheFirstDayCanBeSignedUntilItIsAndThenNotAgainThatDay) {
    SignSystem::SignState first("week", 6);
    EXPECT_TRUE(first.isSignAble());
    EXPECT_EQ(first.signAbleIndex(), 0);
    // A second state still offers day 0: looking at a state does not sign it.
    EXPECT_EQ(SignSystem::SignState("week", 6).signAbleIndex(), 0);

    EXPECT_TRUE(first.Sign());
    EXPECT_FALSE(first.Sign());
    EXPECT_EQ(first.lastSignIndex(), 0);
    // A state built afresh knows of the signature, so Sign has stored it.
    EXPECT_FALSE(SignSystem::SignState("week", 6).isSignAble());
}

TEST(SignSystemTest, ANewDayIsLoadedAndAnnounced) {
    StoreSigned(2, 0);
    SignSystem& signs = *SignSystem::S();
    signs.InitSignSystem();
    EXPECT_FALSE(signs.weekSignState().isSignAble());
    int notices = 0;
    EventSystem::S()->Register(EngineEventID::OnSignStateChange, [&] { ++notices; });

    // Changing the preferences alone does not reach the loaded state; the date event makes it read
    // them again and send one notice.
    StoreSigned(2, 1);
    EventSystem::S()->Send(EngineEventID::OnDateUpdate);
    EXPECT_EQ(signs.weekSignState().signAbleIndex(), 3);
    EXPECT_EQ(notices, 1);
}

}  // namespace
}  // namespace Zeb::Testing
