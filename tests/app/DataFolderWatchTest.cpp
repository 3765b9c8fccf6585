#include <optional>

#include <gmock/gmock.h>

#include "app/ApplicationMgr.h"
#include "engine/Frame.h"
#include "engine/system/DataFolderLock.h"
#include "engine/system/Device.h"
#include "engine/system/Preferences.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "support/Game.h"
#include "support/OtherGame.h"

// The game when its data folder is deleted under it: it holds the one made in its place within two seconds and
// writes all its progress there, or writes nothing while another game holds it.
namespace Zeb::Testing {
namespace {

namespace fs = std::filesystem;

const BigInteger VETERANS_GOLD("100000000000000000000000");

class DataFolderWatch : public testing::Test {
protected:
    DataFolderWatch() {
        SkipTutorial();
        m_Lock.emplace(ProgressLocations());
        StartGame();
        PlayerInfoMgr::data()->AddGoldCount(VETERANS_GOLD, false);
        fs::remove_all(Device::DataFolder());
    }

    static std::string SavedGold() {
        const Json saved = SavedPlayer();
        return saved.isNull() ? "no save" : saved.At("m_GoldCountStr").AsString();
    }

    std::optional<DataFolderLock> m_Lock;
};

TEST_F(DataFolderWatch, TheGameHoldsTheFolderMadeInPlaceOfItsOwnAndWritesAllItsProgressThere) {
    RunFor(DataFolderLock::WATCH_SECONDS + 0.1);
    EXPECT_THROW(DataFolderLock(), DataFolderLock::AlreadyRunning);
    EXPECT_EQ(SavedGold(), VETERANS_GOLD.ToString());
    Preferences::Reload();
    EXPECT_THAT(Preferences::GetString("DataRecord"), testing::HasSubstr("guide_3:1"));
}

// Whichever quit last once wrote its own progress over the other's.
TEST_F(DataFolderWatch, WhileAnotherGameHoldsTheFolderNothingIsWrittenAndThePlayerIsTold) {
    std::optional<OtherGame> other(std::in_place);
    const LogCapture log;
    RunFor(DataFolderLock::WATCH_SECONDS + 0.1);
    EXPECT_TRUE(
        log.Has(fmt::format("Telling the player that {} is held by another game", Device::DataFolder().string())));
    EXPECT_TRUE(UIMgr::S()->FindPanel(EngineUI::FloatMessagePanel));
    // As at a pause and at the quit.
    Frame::SetPaused(true);
    PlayerInfoMgr::Save(true);
    EXPECT_FALSE(Preferences::Save(true));
    EXPECT_FALSE(fs::exists(PlayerInfoMgr::dataFilePath()));
    EXPECT_FALSE(fs::exists(Preferences::Location()));

    // It kept trying, and takes the folder once the other game has let go.
    Frame::SetPaused(false);
    other.reset();
    RunFor(DataFolderLock::WATCH_SECONDS + 0.1);
    EXPECT_EQ(SavedGold(), VETERANS_GOLD.ToString());
    EXPECT_THROW(DataFolderLock(), DataFolderLock::AlreadyRunning);
}

}  // namespace
}  // namespace Zeb::Testing
