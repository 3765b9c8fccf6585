#include <csignal>
#include <cstdio>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <zip.h>

#include "core/numbers/BigInteger.h"
#include "engine/system/DataFolderLock.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "support/Game.h"
#include "support/Tables.h"
#include "support/VirtualDisplay.h"

namespace Zeb::Testing {
namespace {

/// The real `zeb` in a process of its own, on this test's data folder.
class Program {
public:
    /// `environment` is put before the command, as `env` takes it.
    explicit Program(const std::filesystem::path& folder = Device::ExecutableFolder(),
                     std::string_view environment = "")
        : m_Output(
              popen(fmt::format("echo $$; exec env {} '{}/zeb' 2>&1", environment, folder.string()).c_str(), "r")) {
        if (std::fscanf(m_Output, "%d", &m_Process) != 1) throw std::runtime_error("No shell");
    }
    ~Program() {
        if (m_Output) Signal(SIGKILL), Wait();
    }

    /// Reads its log up to a line that holds the text; false when the log ends first.
    bool Says(std::string_view text) {
        for (char line[1024]; std::fgets(line, sizeof line, m_Output);) {
            m_Said += line;
            if (std::string_view(line).find(text) != std::string_view::npos) return true;
        }
        return false;
    }
    /// Whether the log read so far holds the text.
    bool Said(std::string_view text) const { return m_Said.find(text) != std::string::npos; }
    /// Reads what it writes from here to its end.
    std::string Rest() const {
        std::string rest;
        for (char line[1024]; std::fgets(line, sizeof line, m_Output);) rest += line;
        return rest;
    }
    void Signal(int signal) const { kill(m_Process, signal); }
    /// Its exit status, or -1 when a signal ended it.
    int Wait() {
        while (std::fgetc(m_Output) != EOF) continue;
        const int status = pclose(std::exchange(m_Output, nullptr));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    std::FILE* m_Output;
    int m_Process = 0;
    std::string m_Said;
};

void DoToWindow(std::string_view steps) {
    ASSERT_EQ(std::system(fmt::format("xdotool search --sync --name '^Zeb$' {}", steps).c_str()), 0);
}

TEST(RealProgram, ClicksCutFruitAndTheGoldIsSavedOnATerminationSignal) {
    UseVirtualDisplay();
    SkipTutorial();
    Program game;
    ASSERT_TRUE(game.Says("HomePanel end in"));
    DoToWindow("mousemove --window %1 270 400 click --repeat 40 --delay 200 1");
    // The settings button: its panel's answer shows that every click before it has been taken.
    DoToWindow("mousemove --window %1 492 45 click 1");
    ASSERT_TRUE(game.Says("SettingPanel show in"));
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
    const Json saved = SavedPlayer();
    EXPECT_GT(saved.At("m_CutCount").AsInt(), 0);
    EXPECT_TRUE(BigInteger(saved.At("m_GoldCountStr").AsString()) >= static_cast<int>(saved.At("m_CutCount").AsInt()));
}

TEST(RealProgram, RefusesToRunTwiceOnOneDataFolder) {
    const DataFolderLock firstGame;
    Program second;
    EXPECT_TRUE(second.Says("already"));
    EXPECT_EQ(second.Wait(), 1);
}

// Neither waits for a writer nor reads without end: both are kept aside, and the player starts afresh.
TEST(RealProgram, StartsOverASaveThatIsAPipeAndPreferencesThatAreADevice) {
    UseVirtualDisplay();
    const std::filesystem::path save = PlayerInfoMgr::dataFilePath();
    ASSERT_EQ(mkfifo(save.c_str(), S_IRUSR | S_IWUSR), 0);
    std::filesystem::create_symlink("/dev/zero", Preferences::Location());
    Program game;
    ASSERT_TRUE(game.Says("HomePanel end in"));
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_TRUE(std::filesystem::is_fifo(save.string() + ".damaged"));
    EXPECT_TRUE(std::filesystem::is_symlink(Preferences::Location().string() + ".damaged"));
    EXPECT_EQ(SavedPlayer().At("m_Level").AsInt(), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(Preferences::Location()));
}

TEST(RealProgram, RefusesAFolderForItsSavesThatCannotBeWritten) {
    const std::filesystem::path saves = Device::DataFolder() / "cache";
    ASSERT_TRUE(Files::WriteSafely(saves, ""));
    Program game;
    EXPECT_TRUE(game.Says(fmt::format("Zeb cannot keep its data in {}/: Not a directory.", saves.string())));
    EXPECT_EQ(game.Wait(), 1);
}

TEST(RealProgram, SaysSoWhenItsPackageIsMissing) {
    const TemporaryFolder elsewhere;
    std::filesystem::copy(Device::ExecutableFolder() / "zeb", elsewhere.path());
    Program game(elsewhere.path());
    EXPECT_TRUE(game.Says("zeb.apk is missing or damaged"));
    EXPECT_EQ(game.Wait(), 1);
}

TEST(RealProgram, SaysWhyItCannotBeginAndEndsWithAFailure) {
    // A package whose own table lacks the fruit leaves nothing to fall back on.
    const TemporaryFolder elsewhere;
    for (const char* file : {"zeb", "zeb.apk"}) {
        std::filesystem::copy(Device::ExecutableFolder() / file, elsewhere.path());
    }
    const std::string weaponsOnly = TableText("ID|Group", {"1|1"});
    zip_t* package = zip_open((elsewhere.path() / "zeb.apk").c_str(), 0, nullptr);
    ASSERT_TRUE(package);
    zip_source_t* table = zip_source_buffer(package, weaponsOnly.data(), weaponsOnly.size(), 0);
    ASSERT_GE(zip_file_add(package, "assets/config/weapon_furit.txt", table, ZIP_FL_OVERWRITE), 0);
    ASSERT_EQ(zip_close(package), 0);

    Program game(elsewhere.path());
    EXPECT_TRUE(game.Says("Zeb could not start: The game's tables have no rows for fruit"));
    EXPECT_FALSE(game.Says("could not start")) << "told twice";
    EXPECT_EQ(game.Wait(), 1);
}

TEST(RealProgram, SaysSoWhenThereIsNoDisplay) {
    for (const std::string_view environment :
         {"-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:1023"}) {
        Program game(Device::ExecutableFolder(), environment);
        EXPECT_TRUE(game.Says("Zeb needs a display to open its window on, and ")) << environment;
        EXPECT_EQ(game.Wait(), 1) << environment;
    }
}

// The refusal is the last thing said: the services, started before it, say nothing after it.
TEST(RealProgram, SaysWhyItCannotBeginWithoutItsConfigurations) {
    // Each configuration with the default that stands in for it, if it has one.
    const struct {
        std::vector<const char*> configurations;
        std::string_view message;
    } cases[] = {
        {{"AppConfig", "DefaultAppConfig"}, "Zeb could not start: The package holds no application configuration"},
        {{"ProjectConfig", "DefaultProjectConfig"},
         "Zeb could not start: The package holds no project path configuration"},
        {{"SaveConfig"}, "Zeb could not start: The package holds no save configuration"},
    };
    for (const auto& [configurations, message] : cases) {
        const TemporaryFolder elsewhere;
        for (const char* file : {"zeb", "zeb.apk"}) {
            std::filesystem::copy(Device::ExecutableFolder() / file, elsewhere.path());
        }
        zip_t* package = zip_open((elsewhere.path() / "zeb.apk").c_str(), 0, nullptr);
        ASSERT_TRUE(package);
        for (const char* configuration : configurations) {
            const std::string entry = fmt::format("assets/Resources/Config/{}.settings", configuration);
            ASSERT_EQ(zip_delete(package, zip_name_locate(package, entry.c_str(), 0)), 0) << entry;
        }
        ASSERT_EQ(zip_close(package), 0);

        Program game(elsewhere.path());
        EXPECT_TRUE(game.Says(message)) << message;
        EXPECT_EQ(game.Rest(), "") << message;
        EXPECT_EQ(game.Wait(), 1) << message;
    }
}

}  // namespace
}  // namespace Zeb::Testing

namespace Zeb::Testing {
namespace {

/// The real `zeb` and its package, copied where the test may change them.
struct OwnCopy {
    OwnCopy() {
        for (const char* file : {"zeb", "zeb.apk"}) std::filesystem::copy(Device::ExecutableFolder() / file, path());
    }
    const std::filesystem::path& path() const { return folder.path(); }
    std::filesystem::path package() const { return path() / "zeb.apk"; }

    TemporaryFolder folder;
};

/// Plays until the cuts show on the settings panel's answer, then changes the package and ends the game.
int PlayThenQuitAfter(const OwnCopy& copy, const std::function<void()>& changePackage) {
    Program game(copy.path());
    EXPECT_TRUE(game.Says("HomePanel end in"));
    DoToWindow("mousemove --window %1 270 400 click --repeat 20 --delay 200 1");
    DoToWindow("mousemove --window %1 492 45 click 1");
    EXPECT_TRUE(game.Says("SettingPanel show in"));
    changePackage();
    game.Signal(SIGTERM);
    return game.Wait();
}

// What a save needs is read once at start: another build copied over the package, or one cut short, costs nothing.
TEST(RealProgram, APackageChangedDuringPlayCostsNoSave) {
    UseVirtualDisplay();
    SkipTutorial();
    const OwnCopy copy;
    const std::filesystem::path good = copy.path() / "good.apk";
    const std::filesystem::path other = copy.path() / "other.apk";
    std::filesystem::copy_file(copy.package(), good);
    ASSERT_TRUE(Files::WriteSafely(other, "not the package this game was started from"));
    // As cp does it: the file that the game has open is itself changed.
    const auto copyInPlace = [](const std::filesystem::path& from, const std::filesystem::path& to) {
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    };
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"cut short", [&] { std::filesystem::resize_file(copy.package(), 0); }},
        {"another copied over it", [&] { copyInPlace(other, copy.package()); }},
    };
    for (const auto& [name, change] : changes) {
        copyInPlace(good, copy.package());
        std::filesystem::remove(PlayerInfoMgr::dataFilePath());
        EXPECT_EQ(PlayThenQuitAfter(copy, change), 0) << name;
        EXPECT_GT(SavedPlayer().At("m_CutCount").AsInt(), 0) << name;
    }
}

// One value of the wrong kind costs that value; the veteran keeps the rest.
TEST(RealProgram, AVeteransSaveWithValuesOfTheWrongKindKeepsTheRest) {
    UseVirtualDisplay();
    SkipTutorial();
    const Json veteran = Json::Parse(R"({"m_IsNewPlayer": false, "m_GoldCountStr": "abc", "m_Level": 9,
        "m_ReBornCount": 2, "m_DiamondCount": 0.5, "m_RotaryTimes": 2147483648, "m_CutCount": null,
        "m_UnlockFruitCount": "50", "m_UpgradeInfoList": [{"Group": 0, "m_Level": 7}]})");
    ASSERT_TRUE(SerializeHelper::SerializeJson(PlayerInfoMgr::dataFilePath(), &veteran, true));
    const std::optional<std::string> bytes = Files::Read(PlayerInfoMgr::dataFilePath());
    Program game;
    ASSERT_TRUE(game.Says("HomePanel end in"));
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);

    const Json saved = SavedPlayer();
    EXPECT_EQ(saved.At("m_Level").AsInt(), 9);
    EXPECT_EQ(saved.At("m_ReBornCount").AsInt(), 2);
    EXPECT_EQ(saved.At("m_UpgradeInfoList").AsArray().at(0).At("m_Level").AsInt(), 7);
    EXPECT_EQ(saved.At("m_DiamondCount").AsInt(), 0);
    EXPECT_EQ(Files::Read(PlayerInfoMgr::dataFilePath() + ".damaged"), bytes);
}

// With no home folder there is nowhere to keep progress, and the current folder is no place for it.
TEST(RealProgram, RefusesToStartWithoutAHomeFolder) {
    // A user that the system does not know, so that it has no home folder either.
    Program game(Device::ExecutableFolder(),
                 "-u HOME XDG_DATA_HOME=relative/data setpriv --reuid=48611 --regid=48611 --clear-groups");
    EXPECT_TRUE(game.Says("Zeb could not start: HOME names no folder"));
    EXPECT_EQ(game.Wait(), 1);
}

// Loads after the package was written over in place find nothing; the player is told, once, and plays on.
TEST(RealProgram, APackageWrittenOverDuringPlayIsToldToThePlayer) {
    UseVirtualDisplay();
    SkipTutorial();
    const OwnCopy copy;
    const std::filesystem::path other = copy.path() / "other.apk";
    ASSERT_TRUE(Files::WriteSafely(other, "not the package this game was started from"));
    Program game(copy.path());
    ASSERT_TRUE(game.Says("HomePanel end in"));
    std::filesystem::copy_file(other, copy.package(), std::filesystem::copy_options::overwrite_existing);
    // The settings panel is first loaded now.
    DoToWindow("mousemove --window %1 492 45 click 1");
    EXPECT_TRUE(game.Says("Telling the player that the package changed under the game"));
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
}

// A folder or file of progress that links to a place that is not there, such as a drive not mounted now, is the way
// back to the player's progress: the game does not start over it, and says where the link leads.
TEST(RealProgram, RefusesProgressThatLinksToNothing) {
    const std::filesystem::path elsewhere = Device::DataFolder() / "unmounted";
    const std::pair<std::filesystem::path, std::string> links[] = {
        {Device::DataFolder() / "cache",
         fmt::format("Zeb cannot keep its data in {}/cache/: ", Device::DataFolder().string())},
        {Preferences::Location(),
         fmt::format("Zeb cannot read the player's progress in {}: ", Preferences::Location().string())},
    };
    for (const auto& [link, refusal] : links) {
        std::filesystem::create_symlink(elsewhere, link);
        // A game let in would end at once for want of a display.
        Program game(Device::ExecutableFolder(), "-u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY");
        EXPECT_TRUE(
            game.Says(refusal + fmt::format("it is a link to {}, a place that does not exist.", elsewhere.string())))
            << link;
        EXPECT_EQ(game.Wait(), 1);
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        std::filesystem::remove(link);
    }
}

// Gold that reads as nothing cannot be had back, but the file as it was is kept for whoever can, the player is told,
// and every other value is kept: a null record costs only itself.
TEST(RealProgram, AVeteransSaveWithNullGoldKeepsTheRestAndIsKeptAsideAndTold) {
    UseVirtualDisplay();
    SkipTutorial();
    const Json veteran = Json::Parse(R"({"m_IsNewPlayer": false, "m_GoldCountStr": null, "m_Level": 9,
        "m_ReBornCount": 2, "m_DiamondCount": 40, "m_UpgradeInfoList": [
        {"Group": 0, "m_Level": 3, "m_MaxLevel": 300, "m_Value": "4", "m_Cost": "44"}, null,
        {"Group": 1, "m_Level": 2, "m_MaxLevel": 46, "m_Value": "6", "m_Cost": "372"},
        {"Group": 2, "m_Level": 1, "m_MaxLevel": 51, "m_Value": "100", "m_Cost": "128"},
        {"Group": 3, "m_Level": 1, "m_MaxLevel": 46, "m_Value": "30", "m_Cost": "281"},
        {"Group": 4, "m_Level": 1, "m_MaxLevel": 30, "m_Value": "1.5", "m_Cost": "44"}]})");
    ASSERT_TRUE(SerializeHelper::SerializeJson(PlayerInfoMgr::dataFilePath(), &veteran, true));
    const std::optional<std::string> bytes = Files::Read(PlayerInfoMgr::dataFilePath());
    Program game;
    ASSERT_TRUE(game.Says("HomePanel end in"));
    ASSERT_TRUE(game.Said("The saved m_GoldCountStr cannot be used"));
    ASSERT_TRUE(game.Says(fmt::format("Telling the player that {} was damaged", PlayerInfoMgr::dataFilePath())));
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);

    const Json saved = SavedPlayer();
    EXPECT_EQ(saved.At("m_GoldCountStr").AsString(), "0");
    EXPECT_EQ(saved.At("m_Level").AsInt(), 9);
    EXPECT_EQ(saved.At("m_ReBornCount").AsInt(), 2);
    EXPECT_EQ(saved.At("m_DiamondCount").AsInt(), 40);
    EXPECT_EQ(saved.At("m_UpgradeInfoList").AsArray().at(0).At("m_Level").AsInt(), 3);
    EXPECT_EQ(saved.At("m_UpgradeInfoList").AsArray().at(1).At("m_Level").AsInt(), 2);
    EXPECT_EQ(Files::Read(PlayerInfoMgr::dataFilePath() + ".damaged"), bytes);
}

}  // namespace
}  // namespace Zeb::Testing
