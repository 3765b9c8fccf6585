#include <csignal>
#include <limits>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/Frame.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/DataFolderLock.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "support/Testing.h"

namespace Zeb::Testing {
namespace {

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_Before);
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
    for (const std::string& bytes : {std::string(200'000, 'x'), std::string("a\0b", 3), std::string()}) {
        ASSERT_TRUE(Files::WriteSafely(path, bytes));
        EXPECT_EQ(Files::Read(path), bytes);
    }
    EXPECT_EQ(Files::Read(path.parent_path()), std::nullopt);
}

TEST(Files, AWriteThatFailsHalfwayLeavesTheOldBytes) {
    const TemporaryFolder folder;
    const auto path = folder.path() / "save";
    ASSERT_TRUE(Files::WriteSafely(path, "old state"));
    const LogCapture log;
    const bool written = (FullDisk(), Files::WriteSafely(path, "new state"));

    EXPECT_FALSE(written);
    EXPECT_TRUE(log.Has("Cannot write " + path.string()));
    EXPECT_EQ(Files::Read(path), "old state");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(Preferences, ValuesOfEveryKindSurviveARestart) {
    const std::string awkward = "tab\t line\n slash\\n \xFF 中文 " + std::string(1, 0) + " end\n";
    Preferences::SetInt("int", std::numeric_limits<int>::min());
    Preferences::SetFloat("float", 0.1F);
    Preferences::SetFloat("endless", std::numeric_limits<float>::infinity());
    Preferences::SetString(awkward, awkward);
    Preferences::SetString("", "");
    Preferences::SetInt("removed", 1);
    Preferences::Remove("removed");
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("unsaved", 1);
    Preferences::Reload();

    EXPECT_EQ(Preferences::GetInt("int"), std::numeric_limits<int>::min());
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1F);
    EXPECT_EQ(Preferences::GetFloat("endless"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Preferences::GetString(awkward), awkward);
    EXPECT_EQ(Preferences::GetString("", "fallback"), "");
    EXPECT_EQ(Preferences::GetInt("float", 7), 7);
    EXPECT_FALSE(Preferences::Has("removed") || Preferences::Has("unsaved"));
}

TEST(Preferences, AreWrittenAfterThePauseAndQuitNotices) {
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

TEST(Preferences, AFailedSaveIsTriedAgain) {
    Preferences::SetInt("level", 3);
    const bool saved = (FullDisk(), Preferences::Save());
    EXPECT_FALSE(saved);
    EXPECT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("level"), 3);
}

TEST(Preferences, EachDamagedStoreIsKeptAsideAndReported) {
    const std::pair<std::string, std::string> damages[] = {
        {".damaged", "int\ta\t1\n"},
        {".damaged2", "int\ta\t1\nint\tb\t99999999999\nend\n"},
        {".damaged3", "int\ta\t1\ntext\tb\t\\"},
        {".damaged4", ""},
    };
    for (const auto& [suffix, bytes] : damages) {
        const LogCapture log;
        ASSERT_TRUE(Files::WriteSafely(Preferences::Location(), bytes));
        Preferences::Reload();
        EXPECT_FALSE(Preferences::Has("a"));
        EXPECT_THAT(log.errors(), testing::ElementsAre(testing::EndsWith(suffix)));
        EXPECT_EQ(Files::Read(Preferences::Location().string() + suffix), bytes);
    }
}

TEST(DataFolderLock, RefusesASecondGameUntilTheFirstIsGone) {
    {
        const DataFolderLock first;
        EXPECT_THROW(DataFolderLock(), DataFolderLock::AlreadyRunning);
    }
    EXPECT_NO_THROW(DataFolderLock());
}

TEST(DataFolderLock, RefusesAFolderThatCannotBeMade) {
    const std::filesystem::path file = Device::DataFolder() / "file";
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

}  // namespace
}  // namespace Zeb::Testing
