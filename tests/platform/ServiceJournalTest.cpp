/*
 * Checks when a ServiceJournal writes to its file, how it keeps that file within MAX_FILE_BYTES
 * and how it goes on after a line that was cut short. Calls are recorded through a journal, and
 * the file is then read back and taken apart line by line. Time is simulated, so the wait before a
 * batch is written costs nothing. Several checks rest on the journal writing what it still holds
 * when it is destroyed.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "core/helpers/TextUtil.h"
#include "engine/system/Files.h"
#include "platform/desktop/ServiceJournal.h"
#include "support/Testing.h"

namespace Zeb::Testing {
namespace {

using Platform::ServiceJournal;

TEST(ServiceJournal, WritesInBatchesAndAtItsEnd) {
    const TemporaryFolder folder;
    const auto file = folder.path() / "journal";
    // A file that does not exist yet counts as one with no lines.
    const auto lineCount = [&] { return std::ranges::count(Files::Read(file).value_or(""), '\n'); };
    {
        ServiceJournal journal(file);
        // The label holds a line break, so the counts below also show that a record stays on one
        // line.
        journal.Record("s", "First", {{"label", "two\nlines"}});
        EXPECT_EQ(lineCount(), 0);
        SimulatedTime::S().Advance(30);
        journal.Record("s", "Second");
        EXPECT_EQ(lineCount(), 2);
        journal.Record("s", "Last");
    }
    EXPECT_EQ(lineCount(), 3);
}

TEST(ServiceJournal, StaysBoundedOverRunsByDroppingWholeOldLines) {
    // The numbers run on over the runs, from 0 to 14999; call 10 of run 2 is 6010.
    constexpr int RUNS = 5;
    constexpr int CALLS = 3000;
    const TemporaryFolder folder;
    const auto file = folder.path() / "journal";
    for (int run = 0; run < RUNS; ++run) {
        ServiceJournal journal(file);
        for (int call = 0; call < CALLS; ++call) journal.Record("s", "Event", {{"number", run * CALLS + call}});
        journal.Flush();
        EXPECT_LE(std::filesystem::file_size(file), ServiceJournal::MAX_FILE_BYTES);
    }
    const std::string text = Files::Read(file).value();
    const auto lines = TextUtil::Split(TextUtil::Trim(text), '\n');
    EXPECT_GT(lines.size(), 1000U);
    // Only the oldest lines may be missing. If 4000 were left, they would have to be numbers 11000
    // to 14999 without a gap.
    auto number = RUNS * CALLS - std::ssize(lines);
    for (const auto line : lines) ASSERT_EQ(Json::Parse(line).At("number").AsInt(), number++);
}

// Whether the journal is appended to or rewritten smaller, the line after a cut one begins a line of its own.
TEST(ServiceJournal, ALineCutShortByAFullDiskStaysAlone) {
    const TemporaryFolder folder;
    const auto file = folder.path() / "journal";
    const std::string cut = R"({"call":"Cu)";
    // Without filler the file is small enough to append to; with it, the file is already over the
    // limit and has to be rewritten.
    for (const std::size_t filler : {std::size_t{0}, ServiceJournal::MAX_FILE_BYTES}) {
        ASSERT_TRUE(Files::WriteSafely(file, R"({"call":"Whole"})"
                                             "\n" +
                                                 std::string(filler, ' ') + cut));
        // The temporary journal is destroyed at the end of this statement, which writes the line
        // before the file is read.
        ServiceJournal(file).Record("s", "Next");
        const std::string text = Files::Read(file).value();
        const auto lines = TextUtil::Split(TextUtil::Trim(text), '\n');
        EXPECT_EQ(Json::Parse(lines.back()).At("call").AsString(), "Next") << filler;
        for (const auto line : lines) {
            // The cut line itself can't be parsed and is let through; trimming removes the filler
            // in front of it.
            if (!TextUtil::Trim(line).starts_with(cut)) {
                EXPECT_NO_THROW(Json::Parse(line)) << line;
            }
        }
    }
}

}  // namespace
}  // namespace Zeb::Testing
