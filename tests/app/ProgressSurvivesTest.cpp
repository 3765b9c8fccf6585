#include <algorithm>
#include <array>
#include <csignal>
#include <functional>
#include <iterator>
#include <sstream>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "app/ApplicationMgr.h"
#include "app/FaultyDisk.h"
#include "engine/Frame.h"
#include "engine/system/DataFolderLock.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "save/record/DataRecord.h"
#include "support/Game.h"

// Each trial writes the player's save, the tutorial's record and a preference as the game does, on a disk that fails,
// a process that dies or a machine that loses its power at one step of those writes; a new process then loads what
// is there. The test's own process never loads the game, so that every child starts from the files alone.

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
        const Ending dry = InChild([] {
            Progress(Fault::None, -1);
            return Encode(FaultyDisk::Stop());
        });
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

    /// Makes more progress on the faulty disk, which is still watched after.
    static void Progress(Fault fault, int at) {
        StartGame();
        FaultyDisk::Watch(Device::DataFolder(), fault, at);
        MakeProgress(2);
    }

    /// Each value comes from the new or the old file, by whether that file was renamed into place, and after a power
    /// cut whether its folder was synced since. The preferences are written twice: first with only the record new,
    /// then with both.
    std::string Expected(const std::vector<Step>& steps, Fault fault) const {
        const bool needsSync = fault == Fault::PowerCut || fault == Fault::TornPowerCut;
        bool saved = false;
        int preferencesWrite = 0;
        int preferencesSaved = 0;
        struct Renamed {
            fs::path folder;
            bool preferences = false;
            int preferencesWrite = 0;
        };
        std::vector<Renamed> unsynced;
        const auto settle = [&](const Renamed& renamed) {
            if (renamed.preferences) {
                preferencesSaved = renamed.preferencesWrite;
            } else {
                saved = true;
            }
        };
        for (const Step& step : steps) {
            const bool preferences = step.path.starts_with(Preferences::Location().string());
            if (preferences && step.what == "open" && step.path.ends_with(".tmp")) ++preferencesWrite;
            if (!step.done) continue;
            const fs::path path = fs::path(step.path).lexically_normal();
            if (step.what == "sync") {
                std::erase_if(unsynced, [&](const Renamed& renamed) {
                    if (renamed.folder != path) return false;
                    settle(renamed);
                    return true;
                });
            }
            if (step.what != "rename") continue;
            const Renamed renamed{path.parent_path(), preferences, preferencesWrite};
            if (needsSync) {
                unsynced.push_back(renamed);
            } else {
                settle(renamed);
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

class ProgressSurvivesAnEnd : public ProgressSurvives, public testing::WithParamInterface<Fault> {};

TEST_P(ProgressSurvivesAnEnd, AtEachStepOfTheWrites) {
    ASSERT_NE(m_Old, m_New);
    const Fault fault = GetParam();
    // The last trial ends once every write is done, when all the progress must be kept.
    for (int at = 0; at <= static_cast<int>(m_Steps.size()); ++at) {
        const bool during = at < static_cast<int>(m_Steps.size());
        SCOPED_TRACE(during ? fmt::format("ended at {} {}", m_Steps[at].what, m_Steps[at].path) : "ended after");
        const Ending ended = InChild([&]() -> std::string {
            Progress(fault, at);
            FaultyDisk::EndNow(fault);
        });
        EXPECT_TRUE(ended.killed()) << ended.output;
        const std::vector<Step> before(m_Steps.begin(), m_Steps.begin() + at);
        EXPECT_EQ(InChild(LoadedState).output, during ? Expected(before, fault) : m_New);
        RestoreDataFolder(oldState());
    }
}

std::string NameOf(const testing::TestParamInfo<Fault>& info) {
    constexpr std::array NAMES{"None", "Kill", "Fail", "PowerCut", "TornPowerCut"};
    return NAMES.at(static_cast<std::size_t>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Progress, ProgressSurvivesAnEnd,
                         testing::Values(Fault::Kill, Fault::PowerCut, Fault::TornPowerCut), NameOf);

TEST_F(ProgressSurvives, AFirstSessionOnceSavedSurvivesAPowerCut) {
    const fs::path dataFolder = Device::DataFolder();
    fs::remove_all(dataFolder);
    // Watched from the folder above, so that a power cut can also undo the making of the data folder itself.
    const Ending cut = InChild([&]() -> std::string {
        FaultyDisk::Watch(dataFolder.parent_path());
        SkipTutorial();
        StartGame();
        MakeProgress(1);
        FaultyDisk::EndNow(Fault::PowerCut);
    });
    EXPECT_TRUE(cut.killed()) << cut.output;
    EXPECT_EQ(InChild(LoadedState).output, m_Old);
}

TEST_F(ProgressSurvives, AFailureAtEachStepOfTheWritesAndTheNextPause) {
    for (int at = 0; at < static_cast<int>(m_Steps.size()); ++at) {
        SCOPED_TRACE(fmt::format("failed at {} {}", m_Steps[at].what, m_Steps[at].path));
        const fs::path failed = m_Copies.path() / "failed";
        const Ending retried = InChild([&] {
            Progress(Fault::Fail, at);
            const std::vector<Step> steps = FaultyDisk::Stop();
            CopyDataFolder(failed);
            // The next pause writes what the failure left unwritten.
            Frame::SetPaused(false);
            Frame::SetPaused(true);
            return Encode(steps);
        });
        EXPECT_TRUE(retried.exited()) << retried.output;
        EXPECT_EQ(InChild(LoadedState).output, m_New);
        RestoreDataFolder(failed);
        EXPECT_EQ(InChild(LoadedState).output, Expected(Decode(retried.output), Fault::Fail));
        RestoreDataFolder(oldState());
    }
}

// Tests run as root, who may write anywhere: only the faulty disk can show that the game asks before it plays.
TEST_F(ProgressSurvives, ADataFolderWithoutWriteAccessStopsTheGame) {
    const Ending refused = InChild([] {
        FaultyDisk::Watch(Device::DataFolder());
        { const DataFolderLock lock(ProgressLocations()); }
        const std::vector<FaultyDisk::Step> steps = FaultyDisk::Stop();
        const auto check = std::ranges::find(steps, "write access", &FaultyDisk::Step::what);
        if (check == steps.end()) return std::string("never asked");
        FaultyDisk::Watch(Device::DataFolder(), Fault::Fail, static_cast<int>(check - steps.begin()));
        try {
            const DataFolderLock lock(ProgressLocations());
        } catch (const DataFolderLock::Unusable& refusal) {
            return std::string(refusal.what());
        }
        return std::string("started");
    });
    EXPECT_EQ(refused.output,
              fmt::format("Zeb cannot keep its data in {}: Permission denied.", Device::DataFolder().string()));
}

// As after a run with another user's rights, or on a failing disk: the files are intact, but this game cannot open
// them.
TEST_F(ProgressSurvives, AFileOfProgressThatCannotBeReadStopsTheGameAndIsLeftAsItIs) {
    const fs::path save = PlayerInfoMgr::GetDataFilePathByType(typeid(PlayerInfo));
    for (const fs::path& file : {save, Preferences::Location()}) {
        SCOPED_TRACE(file.string());
        const std::optional<std::string> bytes = Files::Read(file);
        ASSERT_TRUE(bytes);
        const Ending refused = InChild([&] {
            FaultyDisk::Watch(file, Fault::Fail, 0);
            try {
                const DataFolderLock lock(ProgressLocations());
            } catch (const Files::Unreadable& refusal) {
                return std::string(refusal.what());
            }
            return std::string("started");
        });
        EXPECT_EQ(refused.output, fmt::format("Zeb cannot read the player's progress in {}: Permission denied.",
                                              file.lexically_normal().string()));
        // Nor do the stores take such a file for a damaged one, or write over it.
        const Ending unread = InChild([&] {
            FaultyDisk::Watch(file, Fault::Fail, 0);
            if (file != save) {
                Preferences::SetInt(PREFERENCE_KEY, 0);
                return std::string(Preferences::Save() ? "saved" : "unsaved");
            }
            try {
                PlayerInfoMgr::Load();
            } catch (const Files::Unreadable& refusal) {
                return std::string(refusal.what());
            }
            return std::string("loaded");
        });
        EXPECT_EQ(unread.output, file == save ? refused.output : "unsaved");
        EXPECT_EQ(Files::Read(file), bytes);
        EXPECT_FALSE(fs::exists(file.string() + ".damaged"));
    }
    EXPECT_EQ(InChild(LoadedState).output, m_Old);
}

}  // namespace
}  // namespace Zeb::Testing
