#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <future>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/numbers/BigInteger.h"
#include "engine/system/DataFolderLock.h"
#include "engine/system/Device.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "resources/serialize/SerializeHelper.h"
#include "support/Game.h"
#include "support/VirtualDisplay.h"

// The real program when what it runs on goes away under it: the display, the window, the reader of its log.
namespace Zeb::Testing {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

void DoToWindow(std::string_view steps) {
    ASSERT_EQ(std::system(fmt::format("xdotool search --sync --name '^Zeb$' {}", steps).c_str()), 0);
}

/// The real `zeb` on this test's data folder, with its standard streams closed or on a pipe that the test reads.
class StartedGame {
public:
    enum class Streams { Piped, Closed };

    explicit StartedGame(Streams streams) {
        int log[2];
        if (pipe2(log, O_CLOEXEC) != 0) throw std::runtime_error("No pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
            if (streams == Streams::Closed) {
                posix_spawn_file_actions_addclose(&actions, stream);
            } else if (stream != STDIN_FILENO) {
                posix_spawn_file_actions_adddup2(&actions, log[1], stream);
            }
        }
        std::string program = (Device::ExecutableFolder() / "zeb").string();
        std::array<char*, 2> arguments{program.data(), nullptr};
        const int failure = posix_spawn(&m_Process, program.c_str(), &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(log[1]);
        m_Log = fdopen(log[0], "r");
        if (failure != 0) throw std::runtime_error("zeb did not start");
    }
    StartedGame(const StartedGame&) = delete;
    StartedGame& operator=(const StartedGame&) = delete;
    ~StartedGame() {
        if (m_Process) Signal(SIGKILL), WaitAtMost(std::chrono::seconds(10));
        if (m_Log) std::fclose(m_Log);
    }

    /// Reads its log up to a line that holds the text; false when the log ends first.
    bool Says(std::string_view text) const {
        for (char line[1024]; m_Log && std::fgets(line, sizeof line, m_Log);) {
            if (std::string_view(line).find(text) != std::string_view::npos) return true;
        }
        return false;
    }
    /// All that it writes from here until it ends.
    std::string RestOfLog() const {
        std::string rest;
        for (char line[1024]; m_Log && std::fgets(line, sizeof line, m_Log);) rest += line;
        return rest;
    }
    /// Goes away as a reader such as `head` does, having read enough.
    void StopReading() { std::fclose(std::exchange(m_Log, nullptr)); }

    void Signal(int signal) const { kill(m_Process, signal); }
    /// Its exit status; -1 when a signal ended it, or it was still there after `limit` and had to be killed.
    int WaitAtMost(std::chrono::duration<double> limit) { return WaitForEnd(std::exchange(m_Process, 0), limit); }

private:
    pid_t m_Process = 0;
    std::FILE* m_Log = nullptr;
};

/// Clicks the middle of the road, where the fruit comes, once its window is there; `then` follows the last at once.
void CutFruit(int clicks, std::string_view then = "") {
    DoToWindow(fmt::format("mousemove --window %1 270 400 click --repeat {} --delay 200 1 {}", clicks, then));
}

int64_t SavedCuts() {
    const Json saved = SavedPlayer();
    return saved.isNull() ? 0 : saved.At("m_CutCount").AsInt();
}

/// Starts the game again, on a display that answers, and quits it: what the last one saved is what it finds.
void ExpectTheNextGameToFind(int64_t cuts) {
    StartedGame next(StartedGame::Streams::Piped);
    ASSERT_TRUE(next.Says("HomePanel end in"));
    next.Signal(SIGTERM);
    EXPECT_EQ(next.WaitAtMost(std::chrono::seconds(10)), 0);
    EXPECT_EQ(SavedCuts(), cuts);
}

// Gold of the last clicks may still be flying to the counter when the display goes: it is credited and saved as at any
// quit, and the game ends at once, letting go of its data folder for the next start.
TEST(RealProgram, LosingItsDisplayOrItsWindowIsAQuitThatKeepsTheGold) {
    SkipTutorial();
    const std::pair<std::string_view, std::function<void(VirtualDisplay&)>> plays[] = {
        {"the server ends",
         [](VirtualDisplay& display) {
             CutFruit(40);
             display.Kill();
         }},
        {"the window is killed", [](VirtualDisplay&) { CutFruit(40, "windowkill %1"); }},
        {"the window is destroyed", [](VirtualDisplay&) { CutFruit(40, "windowclose %1"); }},
    };
    for (const auto& [loss, playUntilLost] : plays) {
        SCOPED_TRACE(loss);
        // Each begins afresh, so that no lesson for a richer player comes between the clicks and the fruit.
        std::filesystem::remove_all(Device::DataFolder() / "cache");
        VirtualDisplay display;
        StartedGame game(StartedGame::Streams::Piped);
        ASSERT_TRUE(game.Says("HomePanel end in"));
        playUntilLost(display);
        const auto lost = std::chrono::steady_clock::now();
        EXPECT_EQ(game.WaitAtMost(std::chrono::seconds(10)), 0);
        EXPECT_LT(std::chrono::steady_clock::now() - lost, std::chrono::seconds(2));
        EXPECT_TRUE(game.Says(": the game quits."));

        EXPECT_NO_THROW(DataFolderLock());
        const Json saved = SavedPlayer();
        ASSERT_GT(SavedCuts(), 0);
        EXPECT_TRUE(BigInteger(saved.At("m_GoldCountStr").AsString()) >= static_cast<int>(SavedCuts()));
    }

    const int64_t cuts = SavedCuts();
    UseVirtualDisplay();
    ExpectTheNextGameToFind(cuts);
}

// However early the display goes, the game says so in words of its own, never the X library's, and never dies of a
// signal, not even where the driver crashes on the connection it lost. Before its window is made there is nothing to
// save: it ends with a failure and writes nothing. After, it quits as at any loss of its display.
TEST(RealProgram, ADisplayLostAtAnyMomentOfStartUpEndsTheGameInItsOwnWords) {
    constexpr int MOMENTS = 25;
    constexpr std::chrono::milliseconds STEP{20};
    for (int moment = 0; moment < MOMENTS; ++moment) {
        SCOPED_TRACE(fmt::format("lost after {} ms", (moment * STEP).count()));
        for (const auto& entry : std::filesystem::directory_iterator(Device::DataFolder())) {
            std::filesystem::remove_all(entry);
        }
        VirtualDisplay display;
        const std::string name = std::getenv("DISPLAY");
        StartedGame game(StartedGame::Streams::Piped);
        std::this_thread::sleep_for(moment * STEP);
        display.Kill();
        const int status = game.WaitAtMost(std::chrono::seconds(10));
        const std::string log = game.RestOfLog();
        SCOPED_TRACE(log);

        EXPECT_THAT(log, Not(AnyOf(HasSubstr("XIO"), HasSubstr("X connection to"))));
        if (status == 0) {
            EXPECT_THAT(log, HasSubstr(fmt::format("The display {} closed its connection: the game quits.", name)));
            continue;
        }
        EXPECT_EQ(status, 1);
        EXPECT_THAT(log,
                    AnyOf(HasSubstr(fmt::format("Zeb could not start: The display {} closed its connection.", name)),
                          HasSubstr(fmt::format("none answers at DISPLAY={}.", name))));
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Device::DataFolder())) {
            EXPECT_FALSE(entry.is_regular_file()) << entry.path();
        }
    }
}

// A stopped or hung display server answers nothing, and the game waits on it in the middle of a frame; a termination
// signal still saves at once and ends the game, as a logout that follows it with SIGKILL expects.
TEST(RealProgram, ATerminationSignalSavesAndEndsTheGameWhileItsDisplayIsFrozen) {
    SkipTutorial();
    VirtualDisplay display;
    {
        StartedGame game(StartedGame::Streams::Piped);
        ASSERT_TRUE(game.Says("HomePanel end in"));
        CutFruit(20);
        // The settings button: its panel's answer shows that every click before it has been taken.
        DoToWindow("mousemove --window %1 492 45 click 1");
        ASSERT_TRUE(game.Says("SettingPanel show in"));
        display.Freeze();
        // Long enough for the frames drawn since to fill what the server's connection holds.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const auto signalled = std::filesystem::file_time_type::clock::now();
        const auto ended = std::chrono::steady_clock::now();
        game.Signal(SIGTERM);
        EXPECT_EQ(game.WaitAtMost(std::chrono::seconds(3)), 0);
        EXPECT_LT(std::chrono::steady_clock::now() - ended, std::chrono::seconds(2));
        ASSERT_TRUE(std::filesystem::exists(PlayerInfoMgr::dataFilePath()));
        const auto saved = std::filesystem::last_write_time(PlayerInfoMgr::dataFilePath());
        EXPECT_GT(saved, signalled);
        EXPECT_LT(saved - signalled, std::chrono::seconds(1));
    }
    const int64_t cuts = SavedCuts();
    EXPECT_GT(cuts, 0);

    display.Thaw();
    ExpectTheNextGameToFind(cuts);
}

// Minimised, the game draws nothing, so no request fails on a window that another client destroyed: the window's own
// notice of its end is what tells.
TEST(RealProgram, AWindowDestroyedWhileMinimisedIsAQuitToo) {
    UseVirtualDisplay();
    SkipTutorial();
    StartedGame game(StartedGame::Streams::Piped);
    ASSERT_TRUE(game.Says("HomePanel end in"));
    // Minimising is what a window manager does by unmapping; this display has none to ask.
    DoToWindow("windowunmap %1 sleep 1 windowclose %1");
    const auto destroyed = std::chrono::steady_clock::now();
    EXPECT_EQ(game.WaitAtMost(std::chrono::seconds(5)), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - destroyed, std::chrono::seconds(2));
    EXPECT_TRUE(game.Says("The game's window was destroyed from outside: the game quits."));
}

// The display answers, but the video driver that the player named is not there: that is what the game says.
TEST(RealProgram, SaysWhichVideoDriverItCouldNotStart) {
    UseVirtualDisplay();
    unsetenv("WAYLAND_DISPLAY");
    for (const std::string_view driver : {"nothere", "wayland"}) {
        setenv("SDL_VIDEODRIVER", driver.data(), 1);
        StartedGame game(StartedGame::Streams::Piped);
        EXPECT_TRUE(
            game.Says(fmt::format("Zeb cannot open its window with the video driver that SDL_VIDEODRIVER={} "
                                  "chooses: {} not available.",
                                  driver, driver)));
        EXPECT_EQ(game.WaitAtMost(std::chrono::seconds(10)), 1) << driver;
    }
}

TEST(RealProgram, PlaysOnAndSavesWhenTheReaderOfItsLogGoesAway) {
    UseVirtualDisplay();
    SkipTutorial();
    StartedGame game(StartedGame::Streams::Piped);
    ASSERT_TRUE(game.Says("HomePanel end in"));
    game.StopReading();
    CutFruit(40);
    // Each panel that opens writes to the log.
    DoToWindow("mousemove --window %1 492 45 click 1 sleep 0.5");
    game.Signal(SIGTERM);
    EXPECT_EQ(game.WaitAtMost(std::chrono::seconds(10)), 0);
    EXPECT_GT(SavedCuts(), 0);
}

TEST(RealProgram, PlaysAndSavesWithItsStandardStreamsClosed) {
    UseVirtualDisplay();
    SkipTutorial();
    StartedGame game(StartedGame::Streams::Closed);
    // Without a log to say when play begins, the clicks go on long enough to reach it.
    CutFruit(60);
    game.Signal(SIGTERM);
    EXPECT_EQ(game.WaitAtMost(std::chrono::seconds(10)), 0);
    EXPECT_GT(SavedCuts(), 0);
}

/// Plays a first start, and gives the save it wrote the gold of a veteran, far more than a test could earn.
std::string MakeVeteran() {
    StartedGame first(StartedGame::Streams::Piped);
    EXPECT_TRUE(first.Says("HomePanel end in"));
    first.Signal(SIGTERM);
    EXPECT_EQ(first.WaitAtMost(std::chrono::seconds(10)), 0);
    Json saved = SavedPlayer();
    saved["m_GoldCountStr"] = "100000000000000000000000";
    EXPECT_TRUE(SerializeHelper::SerializeJson(PlayerInfoMgr::dataFilePath(), &saved, true));
    return saved.At("m_GoldCountStr").AsString();
}

std::string SavedGold() {
    const Json saved = SavedPlayer();
    return saved.isNull() ? "no save" : saved.At("m_GoldCountStr").AsString();
}

/// Whether the game says it within the limit. One that has not by then is ended, so that its log ends too.
bool SaysWithin(StartedGame& game, std::string_view text, std::chrono::duration<double> limit) {
    std::promise<void> said;
    const std::jthread deadline([&game, limit, done = said.get_future()] {
        if (done.wait_for(limit) == std::future_status::timeout) game.Signal(SIGKILL);
    });
    const bool says = game.Says(text);
    said.set_value();
    return says;
}

/// Whether the game says, within two seconds, that it holds the folder now at its path. A sanitizer's build, slower in
/// every frame and every write, is given twice that: the game's own pace is what the release build shows.
bool TakesTheFolderBack(StartedGame& game) {
    return SaysWithin(game, "was deleted or replaced while the game ran", std::chrono::seconds(SANITIZED ? 4 : 2));
}

void ExpectRefusedAsAlreadyRunning() {
    EXPECT_THROW(DataFolderLock(), DataFolderLock::AlreadyRunning);
    StartedGame second(StartedGame::Streams::Piped);
    EXPECT_TRUE(SaysWithin(second, "Zeb is already running with the data in", std::chrono::seconds(10)));
    EXPECT_EQ(second.WaitAtMost(std::chrono::seconds(10)), 1);
}

/// The game takes the folder now at the data folder's path, writes the veteran's gold there, keeps a second game off
/// it, and quits with the gold still there.
void ExpectToHoldTheFolderAndKeep(StartedGame& game, const std::string& gold) {
    EXPECT_TRUE(TakesTheFolderBack(game));
    EXPECT_EQ(SavedGold(), gold);
    ExpectRefusedAsAlreadyRunning();
    game.Signal(SIGTERM);
    EXPECT_EQ(game.WaitAtMost(std::chrono::seconds(10)), 0);
    EXPECT_EQ(SavedGold(), gold);
}

// A game whose data folder was deleted, or replaced by another as a sync tool does, holds the one now there and
// writes all its progress into it, so that a second game is refused and the veteran's gold stays.
TEST(RealProgram, HoldsADataFolderMadeInPlaceOfItsOwnAndWritesAllItsProgressThere) {
    UseVirtualDisplay();
    SkipTutorial();
    const std::string gold = MakeVeteran();
    const std::filesystem::path folder = Device::DataFolder();
    const std::filesystem::path synced = folder.parent_path() / "synced";
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"deleted", [&] { std::filesystem::remove_all(folder); }},
        {"replaced",
         [&] {
             std::filesystem::create_directory(synced);
             std::filesystem::remove_all(folder);
             std::filesystem::rename(synced, folder);
         }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        StartedGame game(StartedGame::Streams::Piped);
        ASSERT_TRUE(game.Says("HomePanel end in"));
        make();
        ExpectToHoldTheFolderAndKeep(game, gold);
    }
}

// Another game that took the new folder first keeps it: this one writes nothing there and tells the player, until
// the other has quit, and then takes the folder and saves.
TEST(RealProgram, WritesNothingIntoADataFolderThatAnotherGameTookFirst) {
    UseVirtualDisplay();
    SkipTutorial();
    const std::string gold = MakeVeteran();
    StartedGame veteran(StartedGame::Streams::Piped);
    ASSERT_TRUE(veteran.Says("HomePanel end in"));
    // Held still, so that the other game comes first.
    veteran.Signal(SIGSTOP);
    std::filesystem::remove_all(Device::DataFolder());
    StartedGame other(StartedGame::Streams::Piped);
    ASSERT_TRUE(other.Says("HomePanel end in"));
    veteran.Signal(SIGCONT);
    EXPECT_TRUE(SaysWithin(veteran, "is held by another game", std::chrono::seconds(10)));
    EXPECT_FALSE(std::filesystem::exists(PlayerInfoMgr::dataFilePath()));

    other.Signal(SIGTERM);
    EXPECT_EQ(other.WaitAtMost(std::chrono::seconds(10)), 0);
    ExpectToHoldTheFolderAndKeep(veteran, gold);
}

}  // namespace
}  // namespace Zeb::Testing
