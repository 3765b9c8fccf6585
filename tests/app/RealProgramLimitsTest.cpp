#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "resources/serialize/SerializeHelper.h"
#include "support/Game.h"

// The real program under the limits that a system sets on a process: on the size of its files, on its memory.
namespace Zeb::Testing {
namespace {

using namespace std::chrono_literals;

/// The real `zeb` on this test's data folder under one resource limit, with its log on a pipe that the test reads.
class LimitedGame {
public:
    /// As `user`, when one is given.
    LimitedGame(int resource, rlim_t limit, std::vector<std::string> settings = {},
                std::optional<uid_t> user = std::nullopt) {
        // All that the child needs is made before the fork, which copies only this thread.
        std::string program = (Device::ExecutableFolder() / "zeb").string();
        for (char** setting = environ; *setting; ++setting) settings.emplace_back(*setting);
        std::vector<char*> environment;
        environment.reserve(settings.size() + 1);
        for (std::string& setting : settings) environment.push_back(setting.data());
        environment.push_back(nullptr);
        std::array<char*, 2> arguments{program.data(), nullptr};
        const rlimit bound{.rlim_cur = limit, .rlim_max = limit};

        int log[2];
        if (pipe2(log, O_CLOEXEC) != 0) throw std::runtime_error("No pipe");
        m_Process = fork();
        if (m_Process == 0) {
            dup2(log[1], STDOUT_FILENO);
            dup2(log[1], STDERR_FILENO);
            // The first of a list of settings wins, so those given come before the test's own.
            const bool becameUser = !user || (setgroups(0, nullptr) == 0 && setresgid(*user, *user, *user) == 0 &&
                                              setresuid(*user, *user, *user) == 0);
            if (setrlimit(resource, &bound) == 0 && becameUser) {
                execve(program.c_str(), arguments.data(), environment.data());
            }
            _exit(127);
        }
        close(log[1]);
        m_Log = log[0];
    }
    LimitedGame(const LimitedGame&) = delete;
    LimitedGame& operator=(const LimitedGame&) = delete;
    ~LimitedGame() {
        if (m_Process > 0) Signal(SIGKILL), WaitAtMost(10s);
        close(m_Log);
    }

    /// Reads its log up to a line that holds the text; false when the log ends first, or stays silent for half a
    /// minute, as the log of a game that hangs does. The last line read is kept.
    bool Says(std::string_view text) {
        constexpr int SILENCE_MS = 30'000;
        for (std::string line; ReadLine(line, SILENCE_MS);) {
            m_LastLine = line;
            if (m_LastLine.find(text) != std::string::npos) return true;
        }
        return false;
    }
    const std::string& lastLine() const { return m_LastLine; }

    void Signal(int signal) const { kill(m_Process, signal); }
    /// Its exit status; -1 when a signal ended it, or it was still there after `limit` and had to be killed.
    int WaitAtMost(std::chrono::duration<double> limit) { return WaitForEnd(std::exchange(m_Process, 0), limit); }

private:
    bool ReadLine(std::string& line, int silenceMs) {
        line.clear();
        for (char next = 0; next != '\n';) {
            pollfd log{.fd = m_Log, .events = POLLIN, .revents = 0};
            if (poll(&log, 1, silenceMs) != 1 || read(m_Log, &next, 1) != 1) return false;
            line += next;
        }
        return true;
    }

    pid_t m_Process = 0;
    int m_Log = -1;
    std::string m_LastLine;
};

void WriteVeteransSave() {
    SkipTutorial();
    const Json veteran = Json::Parse(R"({"m_IsNewPlayer": false, "m_GoldCountStr": "200000000000000000000000",
        "m_Level": 9, "m_ReBornCount": 2, "m_UpgradeInfoList": [{"Group": 0, "m_Level": 7}]})");
    ASSERT_TRUE(SerializeHelper::SerializeJson(PlayerInfoMgr::dataFilePath(), &veteran, true));
}

void ExpectTheVeteransProgress() {
    const Json saved = SavedPlayer();
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.At("m_GoldCountStr").AsString(), "200000000000000000000000");
    EXPECT_EQ(saved.At("m_Level").AsInt(), 9);
    EXPECT_EQ(saved.At("m_UpgradeInfoList").AsArray().at(0).At("m_Level").AsInt(), 7);
}

// A write past the limit fails as on a full disk: the journal of the services drops its lines, a save that cannot be
// written is told and the last good one stays. The sound library cannot size its shared memory, and the game is
// silent. None of it ends the game.
TEST(RealProgram, PlaysOnUnderALimitOnTheSizeOfFiles) {
    WriteVeteransSave();
    const std::optional<std::string> save = Files::Read(PlayerInfoMgr::dataFilePath());
    // Below the save that the game writes, which holds every field: some 9 KB.
    constexpr rlim_t LIMIT = 2048;
    const std::filesystem::path journal = Device::DataFolder() / "analytics.jsonl";
    std::string lines;
    while (lines.size() <= LIMIT)
        lines += R"({"service":"test","call":"Fill"})"
                 "\n";
    ASSERT_TRUE(Files::WriteSafely(journal, lines));

    // A sound server's library, tried even where no server answers, sizes its shared memory first of all.
    LimitedGame game(RLIMIT_FSIZE, LIMIT, {"SDL_AUDIODRIVER=pulseaudio"});
    ASSERT_TRUE(game.Says("HomePanel end in"));
    game.Signal(SIGTERM);
    EXPECT_TRUE(game.Says(fmt::format("Cannot write {}: File too large", PlayerInfoMgr::dataFilePath())));
    EXPECT_EQ(game.WaitAtMost(20s), 0);
    EXPECT_EQ(Files::Read(PlayerInfoMgr::dataFilePath()), save);
    EXPECT_EQ(Files::Read(journal), lines);
}

// Whatever its limit on memory, the game plays, or it says in one last sentence that it could not start and ends with
// a failure: never a signal from a driver short of memory, never a start that goes on without its threads. The
// veteran's progress stays whole either way, and where it plays at all, a limit of 2 GiB is enough.
TEST(RealProgram, UnderALimitOnMemoryPlaysOrSaysWhyItCannotStart) {
    if (SANITIZED) {
        GTEST_SKIP() << "A sanitizer maps terabytes for its own bookkeeping: no limit on memory lets the game begin.";
    }
    WriteVeteransSave();
    constexpr rlim_t MEBIBYTE = rlim_t{1} << 20;
    bool played = false;
    for (const rlim_t mebibytes : {512, 1200, 1536, 2048}) {
        SCOPED_TRACE(mebibytes);
        LimitedGame game(RLIMIT_AS, mebibytes * MEBIBYTE);
        played = game.Says("HomePanel end in");
        if (played) {
            game.Signal(SIGTERM);
            EXPECT_EQ(game.WaitAtMost(20s), 0);
        } else {
            EXPECT_THAT(game.lastLine(), testing::HasSubstr("Zeb could not start: "));
            EXPECT_EQ(game.WaitAtMost(20s), 1);
        }
        ExpectTheVeteransProgress();
    }
    EXPECT_TRUE(played);
}

// A limit on the threads of a user (`ulimit -u`) leaves the game fewer than it needs: it says so and ends, and the
// drawing driver, whose threads could not all start, is not left to wait for them.
TEST(RealProgram, WithoutTheThreadsItNeedsSaysWhyItCannotStartAndEnds) {
    // The limit holds all of a user's threads, but not a superuser's: the game runs as a user of its own.
    constexpr uid_t USER = 48612;
    if (geteuid() != 0) GTEST_SKIP() << "Only a superuser can start the game as another user.";
    const TemporaryFolder data;
    std::filesystem::permissions(data.path(), std::filesystem::perms::all);
    for (const rlim_t threads : {8, 16}) {
        SCOPED_TRACE(threads);
        LimitedGame game(RLIMIT_NPROC, threads, {"XDG_DATA_HOME=" + data.path().string()}, USER);
        EXPECT_FALSE(game.Says("HomePanel end in"));
        EXPECT_THAT(game.lastLine(), testing::HasSubstr("Zeb could not start: Resource temporarily unavailable"));
        EXPECT_EQ(game.WaitAtMost(20s), 1);
    }
}

}  // namespace
}  // namespace Zeb::Testing
