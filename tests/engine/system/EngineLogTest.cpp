#include <array>
#include <chrono>
#include <functional>
#include <future>
#include <string>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/system/EngineLog.h"

namespace Zeb::Testing {
namespace {

using Engine::EngineLog;

/// All that the pipe holds now, without waiting for more.
std::string Drain(int pipe) {
    fcntl(pipe, F_SETFL, O_NONBLOCK);
    std::string read;
    std::array<char, 4096> block{};
    for (ssize_t got = 0; (got = ::read(pipe, block.data(), block.size())) > 0;) read.append(block.data(), got);
    return read;
}

// A reader that stops reading (a pager left open, a paused terminal) fills its pipe: what does not fit is dropped and
// the game goes on, and once the reader reads again, so does the log.
/// Makes the standard error stream a pipe that holds all it can, and returns the pipe's reading end.
int FullPipeAsStandardError() {
    std::array<int, 2> log{};
    EXPECT_EQ(pipe(log.data()), 0);
    fcntl(log[1], F_SETFL, O_NONBLOCK);
    const std::array<char, 4096> filler{};
    while (write(log[1], filler.data(), filler.size()) > 0) {
    }
    fcntl(log[1], F_SETFL, 0);
    EXPECT_EQ(dup2(log[1], STDERR_FILENO), STDERR_FILENO);
    return log[0];
}

/// Whether the writing came back while nobody read; reading after that lets a write that waited come back too.
bool WentOnWhileNobodyRead(int pipe, const std::function<void()>& writing) {
    auto written = std::async(std::launch::async, writing);
    const bool wentOn = written.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
    Drain(pipe);
    written.get();
    return wentOn;
}

TEST(EngineLog, ALogWhoseReaderStopsReadingIsNotWaitedFor) {
    const int log = FullPipeAsStandardError();
    EngineLog::SetEcho(true);

    EXPECT_TRUE(WentOnWhileNobodyRead(log, [] { EngineLog::Info("while nobody reads"); }));

    EngineLog::Info("read again");
    EXPECT_THAT(Drain(log), testing::EndsWith("read again\n"));
}

// The sentence that ends a game which cannot start, such as one already running, is said the same way: a full pipe
// cannot keep the game from ending. It is said even where the log is not echoed, and without the log's marks.
TEST(EngineLog, WhyTheGameEndsIsToldWithoutWaitingForTheReader) {
    const int log = FullPipeAsStandardError();
    EngineLog::SetEcho(false);

    EXPECT_TRUE(WentOnWhileNobodyRead(log, [] { EngineLog::Tell("Zeb is already running"); }));

    EngineLog::Tell("Zeb could not start: no juice");
    EXPECT_EQ(Drain(log), "Zeb could not start: no juice\n");
}

}  // namespace
}  // namespace Zeb::Testing
