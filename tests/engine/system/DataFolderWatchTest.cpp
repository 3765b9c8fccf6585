/*
 * Deletes, replaces or blocks the data folder while a DataFolderLock is held, and checks how the
 * lock and the preferences respond. DataFolderLock::Check looks at the folder and reports through
 * the callbacks given to SetWatch, which count in a local Told. The rounds empty Told with
 * std::exchange, so that each counts from zero. Preferences::Reload then reads from the disk,
 * which shows whether the values really reached the folder that is there now.
 */
#include <functional>
#include <optional>

#include <gmock/gmock.h>

#include "engine/system/DataFolderLock.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "support/OtherGame.h"
#include "support/Testing.h"

// The data folder deleted, or another moved into its place, under a game that holds the lock on it.
namespace Zeb::Testing {
namespace {

namespace fs = std::filesystem;
using Refusal = DataFolderLock::Refusal;

/// What the watch was told.
struct Told {
    int retaken = 0;
    std::vector<Refusal> refusals;
};

TEST(DataFolderLock, TakesTheFolderThatTookThePlaceOfItsOwnAndHasAllWrittenThere) {
    const fs::path folder = Device::DataFolder();
    const fs::path synced = folder.parent_path() / "synced";
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"deleted", [&] { fs::remove_all(folder); }},
        {"replaced",
         [&] {
             // Made while the old folder still exists, so the two cannot be the same directory
             // under one path.
             fs::create_directory(synced);
             fs::remove_all(folder);
             fs::rename(synced, folder);
         }},
    };
    const DataFolderLock lock;
    Told told;
    // The preferences have not changed since the last save, so the callback passes true to have
    // them written all the same.
    DataFolderLock::SetWatch({.onRetaken = [&] {
        ++told.retaken;
        Preferences::Save(true);
    }});
    Preferences::SetInt("level", 12);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_TRUE(DataFolderLock::Check());
    EXPECT_EQ(told.retaken, 0);

    for (const auto& [change, make] : changes) {
        make();
        // Check takes the new folder and runs the callback before it returns, so the count is
        // already 1 on the next line.
        EXPECT_TRUE(DataFolderLock::Check()) << change;
        EXPECT_EQ(std::exchange(told.retaken, 0), 1) << change;
        // A second lock is refused even within one process, which shows that the folder now at the
        // path is the one held.
        EXPECT_THROW(DataFolderLock(), DataFolderLock::AlreadyRunning) << change;
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("level"), 12) << change;
        EXPECT_TRUE(DataFolderLock::Check());
        EXPECT_EQ(told.retaken, 0) << change;
    }
}

// Nothing is written into a folder the game cannot hold, and it is told at each look; once the folder can be had, the
// game takes it and has everything written.
TEST(DataFolderLock, WritesNothingWhereItCannotHoldTheFolder) {
    const fs::path folder = Device::DataFolder();
    const DataFolderLock lock;
    Told told;
    DataFolderLock::SetWatch({.onRetaken =
                                  [&] {
                                      ++told.retaken;
                                      EXPECT_TRUE(Preferences::Save(true));
                                  },
                              .onRefused =
                                  [&](Refusal refusal, const fs::path& at) {
                                      told.refusals.push_back(refusal);
                                      EXPECT_EQ(at, folder);
                                  }});
    for (const Refusal refusal : {Refusal::InUse, Refusal::Unusable}) {
        SCOPED_TRACE(refusal == Refusal::InUse ? "in use" : "unusable");
        // Differs from round to round, so a value left from the round before cannot pass for this
        // one.
        Preferences::SetInt("level", static_cast<int>(refusal));
        // Must come before the obstacle: the lock held here stays with the deleted folder, which
        // leaves the path free for the other game or for a plain file.
        fs::remove_all(folder);
        std::optional<OtherGame> other;
        if (refusal == Refusal::InUse) {
            other.emplace();
        } else {
            ASSERT_TRUE(Files::WriteSafely(folder, "not a folder"));
        }
        const LogCapture log;
        // Save looks at the folder too, and so does the Check after it; hence two refusals in the
        // list but one line in the log.
        EXPECT_FALSE(Preferences::Save());
        EXPECT_FALSE(DataFolderLock::Check());
        EXPECT_THAT(std::exchange(told.refusals, {}), testing::ElementsAre(refusal, refusal));
        // Said once, however often it is looked at.
        EXPECT_EQ(log.Count("so nothing is saved until it"), 1);
        EXPECT_FALSE(fs::exists(folder / "preferences.txt"));

        if (other) {
            // Takes the obstacle away, the other game or the file, so that the next look can have
            // the folder.
            other.reset();
        } else {
            fs::remove(folder);
        }
        EXPECT_TRUE(DataFolderLock::Check());
        EXPECT_EQ(std::exchange(told.retaken, 0), 1);
        EXPECT_THROW(DataFolderLock(), DataFolderLock::AlreadyRunning);
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("level"), static_cast<int>(refusal));
    }
}

}  // namespace
}  // namespace Zeb::Testing
