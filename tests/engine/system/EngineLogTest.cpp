#include <array>
#include <chrono>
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
TEST(EngineLog, ALogWhoseReaderStopsReadingIsNotWaitedFor) {
    std::array<int, 2> log{};
    ASSERT_EQ(pipe(log.data()), 0);
    fcntl(log[1], F_SETFL, O_NONBLOCK);
    const std::array<char, 4096> filler{};
    while (write(log[1], filler.data(), filler.size()) > 0) {
    }
    fcntl(log[1], F_SETFL, 0);
    ASSERT_EQ(dup2(log[1], STDERR_FILENO), STDERR_FILENO);
    EngineLog::SetEcho(true);

    auto writing = std::async(std::launch::async, [] { EngineLog::Info("while nobody reads"); });
    const bool wentOn = writing.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
    // Reading lets a write that waited come back, so that the test ends either way.
    Drain(log[0]);
    writing.get();
    EXPECT_TRUE(wentOn);

    EngineLog::Info("read again");
    EXPECT_THAT(Drain(log[0]), testing::EndsWith("read again\n"));
}

}  // namespace
}  // namespace Zeb::Testing
