#include <csignal>
#include <functional>
#include <iterator>
#include <sstream>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "app/FaultyDisk.h"
#include "engine/Frame.h"
#include "engine/system/Device.h"
#include "engine/system/Preferences.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "save/record/DataRecord.h"
#include "support/Game.h"

// Each trial writes the player's save, the tutorial's record and a preference as the game does, on a disk that fails
// or a process that dies at one step of those writes; a new process then loads what is there. The test's own process
// never loads the game, so that every child starts from the files alone.

namespace Zeb::Testing {
namespace {

namespace fs = std::filesystem;
using FaultyDisk::Fault;
using FaultyDisk::Step;

constexpr std::string_view RECORD_KEY = "trial_level";
constexpr std::string_view PREFERENCE_KEY = "last_level_shown";
const BigInteger GOLD_EARNED(1000);

struct Ending {
    std::string output;
    int status = 0;

    bool killed() const { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }
    bool exited() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
};

/// Runs the body in a new process, and gives what it returned and how the process ended.
Ending InChild(const std::function<std::string()>& body) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        EngineLog::SetEcho(false);
        std::string output;
        int status = 0;
        try {
            output = body();
        } catch (const std::exception& error) {
            output = error.what();
            status = 3;
        }
        for (std::string_view rest = output; !rest.empty();) {
            const ssize_t written = write(pipeEnds[1], rest.data(), rest.size());
            if (written <= 0) break;
            rest.remove_prefix(static_cast<std::size_t>(written));
        }
        // No exit handlers: the child shares them with the test.
        _exit(status);
    }
    close(pipeEnds[1]);
    Ending ending;
    char chunk[4096];
    for (ssize_t count; (count = read(pipeEnds[0], chunk, sizeof chunk)) > 0;) ending.output.append(chunk, count);
    close(pipeEnds[0]);
    waitpid(child, &ending.status, 0);
    return ending;
}

/// Gold, record and preference, as a line.
std::string State() {
    return fmt::format("gold {} record {} preference {}", PlayerInfoMgr::data()->GetGoldCount().ToString(),
                       DataRecord::S()->GetInt(RECORD_KEY, 0), Preferences::GetInt(PREFERENCE_KEY));
}

std::string LoadedState() {
    StartGame();
    return State();
}

/// Progress as the game makes it: the record is saved at once, the rest when the game is paused.
void MakeProgress(int level) {
    DataRecord::S()->SetInt(RECORD_KEY, level);
    DataRecord::S()->Save();
    PlayerInfoMgr::data()->AddGoldCount(GOLD_EARNED, false);
    Preferences::SetInt(PREFERENCE_KEY, level);
    Frame::SetPaused(true);
}

std::string Encode(const std::vector<Step>& steps) {
    std::string text;
    for (const Step& step : steps) text += fmt::format("{}\t{}\t{}\n", step.what, step.path, step.done ? 1 : 0);
    return text;
}

std::vector<Step> Decode(const std::string& text) {
    std::vector<Step> steps;
    std::istringstream lines(text);
    for (std::string what, path, done;
         std::getline(lines, what, '\t') && std::getline(lines, path, '\t') && std::getline(lines, done);) {
        steps.push_back({what, path, done == "1"});
    }
    return steps;
}

void CopyDataFolder(const fs::path& copy) {
    fs::remove_all(copy);
    fs::copy(Device::DataFolder(), copy, fs::copy_options::recursive);
}

void RestoreDataFolder(const fs::path& copy) {
    fs::remove_all(Device::DataFolder());
    fs::copy(copy, Device::DataFolder(), fs::copy_options::recursive);
}

class ProgressSurvives : public testing::Test {
protected:
    ProgressSurvives() {
        const Ending first = InChild([] {
            SkipTutorial();
            StartGame();
            MakeProgress(1);
            return State();
        });
        EXPECT_TRUE(first.exited()) << first.output;
        m_Old = first.output;
        CopyDataFolder(oldState());
        const Ending dry = InChild([this] { return Encode(Progress(Fault::None, -1)); });
        m_Steps = Decode(dry.output);
        const auto renamed = [&](std::string_view what) {
            return std::ranges::count_if(m_Steps, [&](const Step& step) {
                return step.what == "rename" && step.done && step.path.find(what) != std::string::npos;
            });
        };
        // Else the disk would not be seen at all.
        EXPECT_EQ(renamed("preferences.txt"), 2) << dry.output;
        EXPECT_EQ(renamed(PlayerInfoMgr::GetDataFilePathByType(typeid(PlayerInfo))), 1) << dry.output;
        m_New = InChild(LoadedState).output;
        RestoreDataFolder(oldState());
    }

    fs::path oldState() const { return m_Copies.path() / "old"; }

    /// Makes more progress on the faulty disk, and gives the steps of its writes.
    std::vector<Step> Progress(Fault fault, int at) {
        StartGame();
        FaultyDisk::Watch(Device::DataFolder(), fault, at);
        MakeProgress(2);
        return FaultyDisk::Stop();
    }

    /// Each value comes from the new or the old file, by whether that file was renamed into place. The preferences
    /// are written twice: first with only the record new, then with both.
    std::string Expected(const std::vector<Step>& steps) const {
        bool saved = false;
        int preferencesWrite = 0;
        int preferencesSaved = 0;
        for (const Step& step : steps) {
            const bool preferences = step.path.starts_with(Preferences::Location().string());
            if (preferences && step.what == "open" && step.path.ends_with(".tmp")) ++preferencesWrite;
            if (step.what != "rename" || !step.done) continue;
            if (preferences) {
                preferencesSaved = preferencesWrite;
            } else {
                saved = true;
            }
        }
        const auto field = [&](int index, bool isNew) {
            std::istringstream line(isNew ? m_New : m_Old);
            std::vector<std::string> words{std::istream_iterator<std::string>(line), {}};
            return words.at(2 * index) + " " + words.at(2 * index + 1);
        };
        return fmt::format("{} {} {}", field(0, saved), field(1, preferencesSaved > 0), field(2, preferencesSaved > 1));
    }

    TemporaryFolder m_Copies;
    std::string m_Old;
    std::string m_New;
    std::vector<Step> m_Steps;
};

TEST_F(ProgressSurvives, AKillAtEachStepOfTheWrites) {
    ASSERT_NE(m_Old, m_New);
    for (int at = 0; at < static_cast<int>(m_Steps.size()); ++at) {
        SCOPED_TRACE(fmt::format("killed at {} {}", m_Steps[at].what, m_Steps[at].path));
        const Ending killed = InChild([&] { return Encode(Progress(Fault::Kill, at)); });
        EXPECT_TRUE(killed.killed()) << killed.output;
        const std::vector<Step> before(m_Steps.begin(), m_Steps.begin() + at);
        EXPECT_EQ(InChild(LoadedState).output, Expected(before));
        RestoreDataFolder(oldState());
    }
}

TEST_F(ProgressSurvives, AFailureAtEachStepOfTheWritesAndTheNextPause) {
    for (int at = 0; at < static_cast<int>(m_Steps.size()); ++at) {
        SCOPED_TRACE(fmt::format("failed at {} {}", m_Steps[at].what, m_Steps[at].path));
        const fs::path failed = m_Copies.path() / "failed";
        const Ending retried = InChild([&] {
            const std::vector<Step> steps = Progress(Fault::Fail, at);
            CopyDataFolder(failed);
            // The next pause writes what the failure left unwritten.
            Frame::SetPaused(false);
            Frame::SetPaused(true);
            return Encode(steps);
        });
        EXPECT_TRUE(retried.exited()) << retried.output;
        EXPECT_EQ(InChild(LoadedState).output, m_New);
        RestoreDataFolder(failed);
        EXPECT_EQ(InChild(LoadedState).output, Expected(Decode(retried.output)));
        RestoreDataFolder(oldState());
    }
}

}  // namespace
}  // namespace Zeb::Testing
