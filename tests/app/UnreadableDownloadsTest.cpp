#include <filesystem>

#include <gtest/gtest.h>

#include "app/FaultyDisk.h"
#include "resources/ProjectPathConfig.h"
#include "resources/bundles/InstalledBundles.h"
#include "resources/files/FileMgr.h"
#include "support/BundleShelf.h"
#include "support/Tables.h"
#include "support/Testing.h"
#include "tables/game/TDRebornTable.h"
#include "tables/loading/TableHelper.h"
#include "tables/loading/TableReadThreadWork.h"

// Tests run with every access, so a file that cannot be read is one whose first open fails.

namespace Zeb::Testing {
namespace {

/// Runs the body while the first open of the file fails for lack of access.
template <class Body>
void WhileUnreadable(const std::string& path, Body body) {
    FaultyDisk::Watch(path, FaultyDisk::Fault::Fail, 0);
    body();
    FaultyDisk::Stop();
}

/// Whether the download lies where it did, and has not been set aside.
bool IsLeftAsItIs(const std::string& path) {
    return std::filesystem::exists(path) && !std::filesystem::exists(path + ".damaged");
}

TEST(UnreadableDownloads, ABundleOrItsTableIsLeftAsItIsForTheNextTry) {
    BundleShelf downloads;
    downloads.Add("test/fruit", {{"pear", "ripe"}});
    downloads.Install();
    const std::string bundle = ProjectPathConfig::AssetBundleName2ExterUrl("test/fruit");
    const std::string table =
        ProjectPathConfig::AssetBundleName2ExterUrl("test/" + ProjectPathConfig::abConfigfileName());
    const LogCapture log;

    // It has no packaged copy to stand in for it.
    WhileUnreadable(bundle, [&] { EXPECT_FALSE(InstalledBundles::SourceOf("test/fruit").Open()); });
    EXPECT_TRUE(log.Has("test/fruit cannot be read (Permission denied), so the packaged copy is used for now"));
    EXPECT_TRUE(IsLeftAsItIs(bundle));

    // Without the table that describes it, the bundle is no stranger to set aside.
    WhileUnreadable(table, [] { InstalledBundles::LoadTable(); });
    EXPECT_FALSE(InstalledBundles::SourceOf("test/fruit").Open());
    EXPECT_TRUE(IsLeftAsItIs(table));
    EXPECT_TRUE(IsLeftAsItIs(bundle));

    InstalledBundles::LoadTable();
    EXPECT_TRUE(InstalledBundles::SourceOf("test/fruit").Open());
    EXPECT_FALSE(log.Has("cannot be used"));
}

TEST(UnreadableDownloads, ATableIsLeftAsItIsAndThePackagedOneReadMeanwhile) {
    ReplaceTableFile("reborn", TableText("ID|Level|Cost", {"1|1|10"}));
    const std::string path = FileMgr::S()->FindFilePathInExteral(TableHelper::GetTableFilePath("reborn"));
    const auto read = [] { TableReadThreadWork::ReadSync(TDRebornTable::metaData().onParse, "reborn"); };
    const LogCapture log;

    WhileUnreadable(path, read);
    EXPECT_TRUE(log.Has("cannot be read (Permission denied), so the packaged copy is used for now"));
    EXPECT_TRUE(IsLeftAsItIs(path));
    EXPECT_GT(TDRebornTable::count(), 1);

    read();
    EXPECT_EQ(TDRebornTable::count(), 1);
    EXPECT_FALSE(log.Has("cannot be used"));
}

}  // namespace
}  // namespace Zeb::Testing
