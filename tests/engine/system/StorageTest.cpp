/*
 * Checks that what the player has stored outlives failed writes, damaged files and folders that
 * cannot be used. Files writes and reads whole files, Preferences keeps its values in one of them,
 * SaveFailures tells which could not be saved, and DataFolderLock refuses to start where progress
 * cannot be kept. Preferences::Reload stands in for a restart: it drops what is in memory and
 * reads the disk, so what was not saved is gone. FullDisk makes writes fail by a limit that holds
 * for the entire process, so it lives only as long as the one call it is meant for.
 */
#include <csignal>
#include <limits>

#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Frame.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/DataFolderLock.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "engine/system/SaveFailures.h"
#include "support/Testing.h"

namespace Zeb::Testing {
namespace {

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk() {
        // By default this signal ends the process when a file would pass the limit. Ignored, it
        // leaves the write to fail with an error that the code under test can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_Before);
        // Only the soft limit is lowered. A lowered hard limit could not be raised again without
        // privileges, and the destructor could not put things back. With 4 bytes allowed, "new
        // state" fails after "new ".
        const rlimit full{4, m_Before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_Before); }

private:
    rlimit m_Before{};
};

TEST(Files, WriteMakesTheFolderAndReplacesTheWholeFile) {
    const auto path = Device::DataFolder() / "new/folder/file";
    EXPECT_EQ(Files::Read(path), std::nullopt);
    // Each content is shorter than the one before, so a tail left from the old file would show.
    // The length 3 is given because the literal alone would end at its zero byte.
    for (const std::string& bytes : {std::string(200'000, 'x'), std::string("a\0b", 3), std::string()}) {
        ASSERT_TRUE(Files::WriteSafely(path, bytes));
        EXPECT_EQ(Files::Read(path), bytes);
    }
    // A folder has no bytes to read and gives the same answer as a missing file.
    EXPECT_EQ(Files::Read(path.parent_path()), std::nullopt);
}

TEST(Files, AWriteThatFailsHalfwayLeavesTheOldBytes) {
    const TemporaryFolder folder;
    const auto path = folder.path() / "save";
    ASSERT_TRUE(Files::WriteSafely(path, "old state"));
    const LogCapture log;
    // The temporary FullDisk lives to the end of the whole expression, so it covers the write and
    // is gone before the checks.
    const bool written = (FullDisk(), Files::WriteSafely(path, "new state"));

    EXPECT_FALSE(written);
    EXPECT_TRUE(log.Has("Cannot write " + path.string()));
    EXPECT_EQ(Files::Read(path), "old state");
    // The one entry is the save itself: the failed write leaves no temporary file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// Whatever the game writes it must be able to read again: one limit governs both.
TEST(Files, PlayerStateLargerThanCanBeReadIsNotWritten) {
    const auto path = Device::DataFolder() / "save";
    ASSERT_TRUE(Files::WriteStored(path, "last good"));
    const LogCapture log;
    EXPECT_FALSE(Files::WriteStored(path, std::string(Files::MAX_STORED_BYTES + 1, 'x')));
    EXPECT_TRUE(log.Has("more than the 67108864 that any save may hold"));
    EXPECT_EQ(Files::Read(path), "last good");

    // The limit itself is still allowed, for writing and for reading; one byte more was refused
    // above.
    ASSERT_TRUE(Files::WriteStored(path, std::string(Files::MAX_STORED_BYTES, 'x')));
    EXPECT_EQ(Files::ReadStored(path).state, Files::Stored::State::Read);
}

// A relative path would put the progress under whatever folder the game was started from.
TEST(Device, ARelativeDataFolderIsIgnored) {
    // Asked for before the variables change, since the answer depends on them.
    const std::filesystem::path home = Device::DataFolder().parent_path();
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", "rel/data", 1);
    EXPECT_EQ(Device::DataFolder(), home / ".local/share/zeb");
}

// A relative HOME is no home either: the user's own folder, as the system knows it, takes its place.
TEST(Device, ARelativeHomeIsIgnored) {
    // Looks the user up by id in the system's accounts, so HOME has no part in what is expected.
    const passwd* user = getpwuid(getuid());
    ASSERT_TRUE(user && user->pw_dir && std::filesystem::path(user->pw_dir).is_absolute());
    setenv("HOME", "relative/home", 1);
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(Device::DataFolder(), std::filesystem::path(user->pw_dir) / ".local/share/zeb");
}

TEST(Preferences, ValuesOfEveryKindSurviveARestart) {
    // Holds the tab and the line end that divide the stored file, the backslash that begins an
    // escape, a byte that is not valid UTF-8 and a zero byte. It serves as key and as value, so
    // both must be escaped.
    const std::string awkward = "tab\t line\n return\r slash\\n \xFF 中文 " + std::string(1, 0) + " end\n";
    Preferences::SetInt("int", std::numeric_limits<int>::min());
    // Compared exactly below, so the text in the file must carry enough digits to give back the
    // same float.
    Preferences::SetFloat("float", 0.1F);
    Preferences::SetFloat("endless", std::numeric_limits<float>::infinity());
    Preferences::SetString(awkward, awkward);
    Preferences::SetString("", "");
    Preferences::SetInt("removed", 1);
    Preferences::Remove("removed");
    ASSERT_TRUE(Preferences::Save());
    // Set after the save, so Reload must drop it.
    Preferences::SetInt("unsaved", 1);
    Preferences::Reload();

    EXPECT_EQ(Preferences::GetInt("int"), std::numeric_limits<int>::min());
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1F);
    EXPECT_EQ(Preferences::GetFloat("endless"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Preferences::GetString(awkward), awkward);
    EXPECT_EQ(Preferences::GetString("", "fallback"), "");
    // A value of another kind is not converted: the key holds a float, so the fallback is
    // returned.
    EXPECT_EQ(Preferences::GetInt("float", 7), 7);
    EXPECT_FALSE(Preferences::Has("removed") || Preferences::Has("unsaved"));
}

TEST(Preferences, AreWrittenAfterThePauseAndQuitNotices) {
    // Sets a value from inside each notice. It can be found after Reload only if the save comes
    // after the hooks have run; a save made before them would miss it.
    struct LastMinuteWriter : Component {
        void OnApplicationPause(bool) override { Preferences::SetInt("paused", 1); }
        void OnApplicationQuit() override { Preferences::SetInt("quit", 1); }
    };
    SceneObject::Create("Writer").AddComponent<LastMinuteWriter>();

    Frame::SetPaused(true);
    Preferences::Reload();
    EXPECT_TRUE(Preferences::Has("paused"));
    Frame::Quit();
    Preferences::Reload();
    EXPECT_TRUE(Preferences::Has("quit"));
}

TEST(Preferences, AFailedSaveIsReportedAndTriedAgain) {
    std::vector<std::filesystem::path> reported;
    SaveFailures::onFailed() += [&](const std::filesystem::path& file) { reported.push_back(file); };
    Preferences::SetInt("level", 3);
    // The limit lasts for this Save alone; the next one has room again.
    const bool saved = (FullDisk(), Preferences::Save());
    EXPECT_FALSE(saved);
    EXPECT_THAT(reported, testing::ElementsAre(Preferences::Location()));
    // Nothing was set in between, so the failed save must have left the values marked as still to
    // be written. A save that succeeds reports nothing, and the count stays at 1.
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(reported.size(), 1);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("level"), 3);
}

/// The values of the keys a, b and c, as "a=1 b=x ".
std::string KeptPreferences() {
    std::string kept;
    for (const std::string_view key : {"a", "b", "c"}) {
        // A text shows as itself. For an int GetString returns its fallback, which carries the
        // number: a text x gives "b=x " and the int 1 gives "a=int:1 ". Keys that are missing are
        // left out.
        if (Preferences::Has(key))
            kept += fmt::format("{}={} ", key,
                                Preferences::GetString(key, "int:" + std::to_string(Preferences::GetInt(key))));
    }
    return kept;
}

TEST(Preferences, ADamagedStoreKeepsEveryGoodLineAndIsKeptAside) {
    struct Damage {
        std::string bytes;
        std::string kept;
        std::vector<std::string> logged;
    };
    // A good line is a kind, a key and a value divided by tabs, and the last line is "end".
    // 99999999999 does not fit an int. The file's \\q is an escaped backslash and reads as \q,
    // while \q alone is no escape. A good line after "end" is still kept, but the store then
    // counts as damaged.
    const Damage damages[] = {
        {"int\ta\t1\nint\tb\t99999999999\nend\n", "a=int:1 ", {"line 2: a number out of range"}},
        {"bool\ta\t1\nint\tb\t2\nfloat\tc\tlots\nend\n",
         "b=int:2 ",
         {"line 1: an unknown kind", "line 3: not a number"}},
        {"text\ta\t\\q\ntext\tb\t\\\\q\nint\tc\t3 4\t5\nend\n",
         "b=\\q ",
         {"line 1: a bad escape", "line 3: not a kind, a key and a value"}},
        // Cut short where a number was written, the last line would read as another number.
        {"int\ta\t1\nint\tb\t12", "a=int:1 ", {"line 2: cut short", "it does not end with its end line"}},
        {"int\ta\t1\nend\nint\tb\t2\n", "a=int:1 b=int:2 ", {"it does not end with its end line"}},
        {"", "", {"it does not end with its end line"}},
    };
    // The rounds build on each other: the copies kept aside stay, so the first is ".damaged", the
    // second ".damaged2" and so on, and none is written over.
    for (std::size_t copy = 0; copy < std::size(damages); ++copy) {
        const auto& [bytes, kept, logged] = damages[copy];
        SCOPED_TRACE(bytes);
        const LogCapture log;
        ASSERT_TRUE(Files::WriteSafely(Preferences::Location(), bytes));
        Preferences::Reload();
        EXPECT_EQ(KeptPreferences(), kept);
        const std::vector<std::string> warnings = log.lines(Severity::Warning);
        // All the problems of one store go into a single warning, which ends with the place of the
        // copy.
        ASSERT_EQ(warnings.size(), 1);
        for (const std::string& problem : logged) EXPECT_THAT(warnings[0], testing::HasSubstr(problem));
        const std::string aside =
            Preferences::Location().string() + ".damaged" + (copy > 0 ? std::to_string(copy + 1) : "");
        EXPECT_THAT(warnings[0], testing::EndsWith(aside));
        EXPECT_EQ(Files::Read(aside), bytes);
        // Until the good lines are written, a crash must find the file where it was.
        EXPECT_EQ(Files::Read(Preferences::Location()), bytes);

        // What was kept is written at the next save, though nothing has changed since.
        ASSERT_TRUE(Preferences::Save());
        // The store is whole after the save, so this second reading adds no warning.
        Preferences::Reload();
        EXPECT_EQ(KeptPreferences(), kept);
        EXPECT_EQ(log.lines(Severity::Warning).size(), 1);
    }
}

// The damaged file may hold the only copy of what the store could not read, so it is never written over before it is
// kept aside, however often a save tries.
TEST(Preferences, ADamagedStoreThatCannotBeKeptAsideIsNotWrittenOver) {
    // The last line has no line end, so b is dropped as cut short; its bytes are in this file and
    // nowhere else.
    const std::string bytes = "int\ta\t1\nint\tb\t12";
    ASSERT_TRUE(Files::WriteSafely(Preferences::Location(), bytes));
    // The copy is written through a temporary file of its own, and a folder stands in its way.
    const std::filesystem::path inTheWay = Preferences::Location().string() + ".damaged.tmp";
    std::filesystem::create_directory(inTheWay);
    const LogCapture log;
    Preferences::Reload();
    EXPECT_EQ(KeptPreferences(), "a=int:1 ");
    Preferences::SetInt("c", 3);
    // Tried twice, so that a first refusal cannot clear the way for the second.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(Preferences::Save());
        EXPECT_EQ(Files::Read(Preferences::Location()), bytes);
    }
    EXPECT_TRUE(log.Has("would be written over before it is kept aside"));
    EXPECT_THAT(SaveFailures::damaged(), testing::ElementsAre(Preferences::Location()));

    std::filesystem::remove(inTheWay);
    // One Save now does both steps: it keeps the damaged bytes aside and then writes the store. b
    // is absent from the new store but still in the copy.
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(Files::Read(Preferences::Location().string() + ".damaged"), bytes);
    Preferences::Reload();
    EXPECT_EQ(KeptPreferences(), "a=int:1 c=int:3 ");
}

// Whatever the game writes it must read again, preferences as much as saves; the last good store stays.
TEST(Preferences, AStoreLargerThanCanBeReadIsNotWritten) {
    Preferences::SetInt("a", 1);
    ASSERT_TRUE(Preferences::Save());
    const std::optional<std::string> lastGood = Files::Read(Preferences::Location());
    // The value alone fills the limit, so with its kind, its key and the other lines the store
    // must exceed it.
    Preferences::SetString("b", std::string(Files::MAX_STORED_BYTES, 'x'));
    const LogCapture log;
    EXPECT_FALSE(Preferences::Save());
    EXPECT_TRUE(log.Has("that any save may hold"));
    EXPECT_EQ(Files::Read(Preferences::Location()), lastGood);
}

// An editor's line ends lose nothing: no value, no copy kept aside, no word of damage to the player.
TEST(Preferences, AStoreWhoseLinesEndInCrLfIsWholeAndWrittenBackAsTheGameWritesIt) {
    const LogCapture log;
    ASSERT_TRUE(Files::WriteSafely(Preferences::Location(), "int\ta\t1\r\ntext\tb\tx\r\nend\r\n"));
    Preferences::Reload();
    // Had the return been taken as part of the value, b would not read as plain x.
    EXPECT_EQ(KeptPreferences(), "a=int:1 b=x ");
    EXPECT_THAT(log.lines(Severity::Warning), testing::IsEmpty());
    EXPECT_THAT(SaveFailures::damaged(), testing::IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(Preferences::Location().string() + ".damaged"));
    ASSERT_TRUE(Preferences::Save());
    // The save writes plain line ends, so the store is back in the game's own form.
    EXPECT_EQ(Files::Read(Preferences::Location()), "int\ta\t1\ntext\tb\tx\nend\n");
}

TEST(Preferences, AStoreThatIsNoPlainFileOrTooLargeIsKeptAsideUnread) {
    const std::filesystem::path path = Preferences::Location();
    // Things that must not simply be read: opening a pipe without a writer would wait, and
    // /dev/zero has no end. The test would hang if the store were read without a look at what it
    // is.
    const std::function<void()> damages[] = {
        [&] { ASSERT_EQ(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0); },
        [&] { std::filesystem::create_symlink("/dev/zero", path); },
        [&] { std::filesystem::create_directory(path); },
        [&] {
            // The file begins with a whole store and is then stretched past the limit. That "a" is
            // missing afterwards shows that not even its good beginning was used.
            ASSERT_TRUE(Files::WriteSafely(path, "int\ta\t1\nend\n"));
            std::filesystem::resize_file(path, Files::MAX_STORED_BYTES + 1);
        },
    };
    for (const auto& damage : damages) {
        damage();
        const LogCapture log;
        Preferences::Reload();
        EXPECT_FALSE(Preferences::Has("a"));
        ASSERT_EQ(log.lines(Severity::Warning).size(), 1);
        EXPECT_THAT(log.lines(Severity::Warning)[0], testing::AnyOf(testing::HasSubstr("it is not a plain file"),
                                                                    testing::HasSubstr("it is larger than any save")));
        // The thing itself has been moved aside, not copied, which frees the path for the next
        // save.
        EXPECT_FALSE(std::filesystem::exists(path));
        Preferences::SetInt("a", 1);
        ASSERT_TRUE(Preferences::Save());
        // Clears the path, since the next round puts something else there.
        std::filesystem::remove(path);
    }
}

TEST(DataFolderLock, RefusesASecondGameUntilTheFirstIsGone) {
    {
        // The inner block ends the first lock: its destructor gives the folder free, and the lock
        // made after the block succeeds.
        const DataFolderLock first;
        EXPECT_THROW(DataFolderLock(), DataFolderLock::AlreadyRunning);
    }
    EXPECT_NO_THROW(DataFolderLock());
}

TEST(DataFolderLock, RefusesAFolderThatCannotBeMade) {
    const std::filesystem::path file = Device::DataFolder() / "file";
    // Made while DataFolder still has its first value. The variable then points at this plain
    // file, so the game's folder would have to be made inside it, as file/zeb.
    ASSERT_TRUE(Files::WriteSafely(file, ""));
    setenv("XDG_DATA_HOME", file.c_str(), 1);
    try {
        const DataFolderLock lock;
        ADD_FAILURE() << "no refusal";
    } catch (const DataFolderLock::Unusable& refusal) {
        EXPECT_STREQ(refusal.what(),
                     fmt::format("Zeb cannot keep its data in {}/zeb: Not a directory.", file.string()).c_str());
    }
}

TEST(DataFolderLock, RefusesAFolderOfProgressThatCannotBeWritten) {
    const std::filesystem::path saves = Device::DataFolder() / "saves";
    const DataFolderLock::Contents contents{.folders = {saves}, .files = {saves / "player"}};
    // A folder of saves that does not exist yet is no reason to refuse. The braces matter: with
    // parentheses the statement would declare a variable named contents.
    EXPECT_NO_THROW(DataFolderLock{contents});
    // A plain file now stands where the folder of saves should be, so no save could be put there.
    ASSERT_TRUE(Files::WriteSafely(saves, ""));
    try {
        const DataFolderLock lock(contents);
        ADD_FAILURE() << "no refusal";
    } catch (const DataFolderLock::Unusable& refusal) {
        EXPECT_EQ(refusal.what(), fmt::format("Zeb cannot keep its data in {}: Not a directory.", saves.string()));
    }
}

// A link to what is not there (a drive not mounted now) is the way back to the player's progress: the game neither
// starts afresh over it nor makes a folder in its place, and says where the link leads. A file read later is held to
// the same rule, in the same words.
TEST(DataFolderLock, RefusesProgressThatLinksToNothing) {
    const std::filesystem::path saves = Device::DataFolder() / "saves";
    const std::filesystem::path elsewhere = Device::DataFolder() / "unmounted";
    // Names the full path even where the link is relative: "../unmounted" is followed from saves,
    // the folder that holds the link, and so leads to unmounted in the data folder.
    const std::string nowhere = fmt::format("it is a link to {}, a place that does not exist.", elsewhere.string());
    const struct {
        DataFolderLock::Contents contents;
        std::filesystem::path link;
        std::filesystem::path target;
        std::string refusal;
    } links[] = {
        {{.files = {saves / "player"}},
         saves / "player",
         "../unmounted",
         fmt::format("Zeb cannot read the player's progress in {}/player: {}", saves.string(), nowhere)},
        {{.folders = {saves}},
         saves,
         elsewhere,
         fmt::format("Zeb cannot keep its data in {}: {}", saves.string(), nowhere)},
        // As the game names its folder of saves.
        {{.folders = {saves.string() + "/"}},
         saves,
         elsewhere,
         fmt::format("Zeb cannot keep its data in {}/: {}", saves.string(), nowhere)},
    };
    for (const auto& [contents, link, target, refusal] : links) {
        // Clears the link of the round before; then the parent is made again, saves for the first
        // case and the data folder for the others.
        std::filesystem::remove_all(saves);
        std::filesystem::create_directories(link.parent_path());
        std::filesystem::create_symlink(target, link);
        try {
            const DataFolderLock lock(contents);
            // Reached only if the lock was granted; it does not throw, so the test goes on to the
            // checks on the link.
            ADD_FAILURE() << "no refusal of " << link;
        } catch (const std::exception& refused) {
            EXPECT_EQ(refused.what(), refusal);
        }
        // Asks about the link itself and does not follow it, so it holds though the target is
        // missing: the refusal neither removed the link nor put a folder in its place.
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        // Only the case that names a file has something to read; the other links stand for
        // folders.
        if (contents.files.empty()) continue;
        const Files::Stored stored = Files::ReadStored(link);
        EXPECT_EQ(stored.state, Files::Stored::State::Unreadable);
        // Built from the problem that ReadStored found, and equal to the lock's message word for
        // word.
        EXPECT_EQ(Files::Unreadable(link, stored.problem).what(), refusal);
    }
}

}  // namespace
}  // namespace Zeb::Testing
