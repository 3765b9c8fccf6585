/*
 * Checks the log from the formatting of a message to the file it ends in. LogCapture collects what
 * Log writes, so the tests can count lines and errors by level and see whether ERunner logged a
 * failure or handed it back. The DebugLogger test runs frames before it looks at the file and the
 * kept lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/ERunner.h"
#include "core/events/EventID.h"
#include "core/log/Log.h"
#include "core/toolkit/DebugLogger.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "support/Testing.h"

namespace Zeb {
namespace {

using namespace Testing;
using testing::ElementsAre;

TEST(Format, FillsPlaceholdersAndLeavesTheRest) {
    EXPECT_EQ(Format("{1}{0}{1}", "a", 2), "2a2");
    // D2 pads to two digits and cuts nothing, and the minus sign is not counted among them.
    EXPECT_EQ(Format("{0:D2}:{1:D2} {2:D2} {3:X2}", 5, 123, -5, 10), "05:123 -05 0A");
    EXPECT_EQ(Format("{0} {1} {2}", true, EventID::GoldFly, 0.1F), "True GoldFly 0.1");
    EXPECT_EQ(Format("{{{0}}}", 1), "{1}");
    EXPECT_EQ(Format("{1} {x} {} { {0", "{0}"), "{1} {x} {} { {0");
    // Inserted text is not searched for placeholders again.
    EXPECT_EQ(Format("{0}{1}", "{1}", "!"), "{1}!");
}

TEST(Log, EachLevelWritesWhatTheOnesBeforeItDo) {
    for (const auto& [level, count] : {std::pair(LogLevel::None, 0U),
                                       {LogLevel::Exception, 1},
                                       {LogLevel::Error, 2},
                                       {LogLevel::Warning, 3},
                                       {LogLevel::Normal, 4},
                                       {LogLevel::Max, 4}}) {
        const LogCapture log;
        Log::SetLevel(level);
        Log::e(std::runtime_error("thrown"));
        Log::e("error {0}", 1);
        Log::w("warning");
        Log::i("information");
        EXPECT_EQ(log.lines().size(), count);
        // Only the thrown exception and the error count as errors, so the number stops at 2.
        EXPECT_EQ(log.errors().size(), std::min(count, 2U));
    }
}

TEST(Log, WritesAMessageWithoutArgumentsAsItStands) {
    const LogCapture log;
    Log::i(R"({"a":{"b":{0}}})");
    EXPECT_THAT(log.lines(), ElementsAre(R"({"a":{"b":{0}}})"));
}

TEST(ERunner, LogsAFailureOrHandsItBack) {
    const LogCapture log;
    const Zeb::Run<int> divide = [](int by) {
        if (by == 0) throw std::domain_error("by zero");
    };
    std::exception_ptr error;
    EXPECT_FALSE(ERunner::Run(error, divide, 0));
    EXPECT_THROW(std::rethrow_exception(error), std::domain_error);
    // A success clears the exception left by the run before.
    EXPECT_TRUE(ERunner::Run(error, divide, 1));
    EXPECT_FALSE(error);
    EXPECT_TRUE(log.lines().empty());

    EXPECT_FALSE(ERunner::Run(divide, 0));
    // An empty function counts as a failure and is logged like one.
    EXPECT_FALSE(ERunner::Run(Zeb::Run<>()));
    EXPECT_EQ(log.errors().size(), 2U);
}

TEST(DebugLogger, CopiesTheLogToANewFileAndKeepsTheLatestErrors) {
    const auto path = Device::DataFolder() / "outLog.txt";
    ASSERT_TRUE(Files::WriteSafely(path, "last run\n"));
    DebugLogger::S()->InitDebuggerLog("", true, true);
    Log::i("quiet");
    RunFrames();
    // The line of the last run is gone, since the start begins the file anew.
    EXPECT_EQ(Files::Read(path), "quiet\n");
    EXPECT_TRUE(DebugLogger::lines().empty());

    for (int error = 1; error <= 30; ++error) Log::e("error {0}", error);
    RunFrames();
    // The latest ten errors, 21 to 30, take every second line from 1 to 19, which makes 10 * 2 + 1
    // = 21 lines.
    ASSERT_EQ(DebugLogger::lines().size(), 21U);
    EXPECT_EQ(DebugLogger::lines()[1], "error 21");
    EXPECT_EQ(DebugLogger::lines()[19], "error 30");
}

}  // namespace
}  // namespace Zeb
