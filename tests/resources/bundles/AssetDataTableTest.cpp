/*
 * Fills an AssetDataTable from package files or by hand and checks which bundle it then names for
 * an asset. Packages are written with Nrbf to a temporary folder and loaded from there, so these
 * tests cover the file format as well. Lookups of assets go through an index that SwitchLanguage
 * builds, so a test has to call it after loading and before asking. The last test compares two
 * tables and lists the bundles that differ.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/system/Files.h"
#include "resources/ProjectPathConfig.h"
#include "resources/bundles/AssetDataTable.h"
#include "resources/files/FilePath.h"
#include "support/Testing.h"

namespace Zeb::Testing {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::UnorderedElementsAre;

class AssetDataTableTest : public testing::Test {
protected:
    // The same file is overwritten by each call, so a stored package has to be loaded before the
    // next one is stored. A failure is reported with EXPECT because ASSERT can't be used in a
    // function that returns a value.
    std::string Store(ByteSpan bytes) {
        std::string path = m_Folder.path() / "table.bin";
        EXPECT_TRUE(Files::WriteSafely(path, AsText(bytes)));
        return path;
    }

    /// A package with one bundle, which holds "coin".
    void Load(const std::string& key, std::int64_t buildTime, const std::string& bundle) {
        // The 0 is the index of the asset's bundle in the list before it.
        const AssetDataPackage::SerializeData data{key, {{bundle}}, {{"coin", 0}}, buildTime};
        m_Table.LoadPackageFromFile(Store(Nrbf::Write(data.ToObject())));
    }

    TemporaryFolder m_Folder;
    AssetDataTable m_Table;
    LogCapture m_Log;
};

TEST_F(AssetDataTableTest, FindsBundlesAndTheirDependencies) {
    m_Table.LoadPackageFromFile(SourcePath("tests/resources/bundles/bundle-table.bin"));
    EXPECT_FALSE(m_Table.GetAssetData("lobby")) << "no language has been chosen yet";
    m_Table.SwitchLanguage("cn");

    // Assets are found whatever the case of the letters. GetAssetBundleName below is strict:
    // "Lobby" fails there with an index that is right for "lobby".
    const AssetData* lobby = m_Table.GetAssetData("LoBBy");
    ASSERT_TRUE(lobby);
    EXPECT_EQ(lobby->assetType, eResType::kABScene);
    EXPECT_EQ(m_Table.GetAssetBundleName(lobby->assetName, lobby->assetBundleIndex), "ui/panel");
    EXPECT_THAT(m_Table.GetAllDependenciesByUrl(ProjectPathConfig::AssetBundleName2Url("ui/panel")),
                ElementsAre("ui/atlas"));
    EXPECT_EQ(m_Table.GetABUnit("ui/panel")->fileSize, 70000);

    EXPECT_FALSE(m_Table.GetAssetBundleName("Lobby", 1));
    // The package has two bundles, so 2 is the first index past the end.
    EXPECT_FALSE(m_Table.GetAssetBundleName("lobby", 2));
    EXPECT_FALSE(m_Table.GetAssetBundleName("lobby", -1));
    EXPECT_TRUE(m_Log.Has("Failed GetAssetBundleName : lobby - Index:2"));
}

TEST_F(AssetDataTableTest, TheLaterBuildOfAKeyWinsAndThenTheEarlierKey) {
    // The language is switched each time because a loaded package shows in the lookups only after
    // the index is rebuilt.
    const auto holder = [&] {
        m_Table.SwitchLanguage("cn");
        return m_Table.GetAssetBundleName("coin", 0);
    };
    Load("ui", 5, "first");
    // A package replaces one with the same key unless its build time is earlier: 4 loses to 5, and
    // the second 5 below wins.
    Load("ui", 4, "older");
    EXPECT_EQ(holder(), "first");
    Load("ui", 5, "equal");
    // The index still gives the old answer here, until holder rebuilds it in the next line.
    EXPECT_EQ(m_Table.GetAssetBundleName("coin", 0), "first");
    EXPECT_EQ(holder(), "equal");
    // Build times are compared only within a key. This package is newer, and its key sorts first,
    // but "ui" was loaded before it and keeps "coin".
    Load("fx", 9, "other key");
    EXPECT_EQ(holder(), "equal");
}

TEST_F(AssetDataTableTest, SavedPackagesComeBackByKeyAndLanguage) {
    for (const char* name : {"solo", "ui/panel", "ui/i18res/cn/x", "ui/i18res/en/x", "ui/subres/a/b"}) {
        // The result is the index within the package. It is 0 for all five names, so each of them
        // opened a package of its own.
        EXPECT_EQ(m_Table.AddAssetBundleName(name, {}, "md5", 1, 2), 0);
    }
    // This is the second bundle of "ui" and gets index 1; repeating "ui/panel" afterwards gives
    // back its old index and adds nothing.
    EXPECT_EQ(m_Table.AddAssetBundleName("ui/atlas", {}, "", 1, 2), 1);
    EXPECT_EQ(m_Table.AddAssetBundleName("ui/panel", {}, "", 1, 2), 0);
    m_Table.Save(m_Folder.path().string() + "/");
    // The brackets in a key such as "ui/i18res/[cn]" don't appear in the path.
    EXPECT_TRUE(exists(m_Folder.path() / "ui/i18res/cn/asset_bindle_config.bin"));

    std::vector<std::string> files;
    FilePath::GetFileInFolder(m_Folder.path(), "asset_bindle_config.bin", files);
    m_Table.Reset();
    for (const std::string& file : files) {
        m_Table.LoadPackageFromFile(file);
    }
    std::vector<std::string> keys;
    for (const AssetDataPackage& package : m_Table.allAssetDataPackages()) {
        keys.push_back(package.key());
    }
    // The order depends on how the folder was listed, so it is left open.
    EXPECT_THAT(keys, UnorderedElementsAre("solo", "ui", "ui/i18res/[cn]", "ui/i18res/[en]", "ui/subres/[a]"));

    m_Table.SwitchLanguage("cn");
    EXPECT_TRUE(m_Table.GetAssetData("ui/panel"));
    EXPECT_TRUE(m_Table.GetAssetData("ui/i18res/cn/x"));
    // The index leaves out the assets of other languages, while their bundles can still be looked
    // up by name.
    EXPECT_FALSE(m_Table.GetAssetData("ui/i18res/en/x"));
    EXPECT_TRUE(m_Table.GetABUnit("ui/i18res/en/x"));
}

TEST_F(AssetDataTableTest, ARepeatedAssetKeepsItsFirstBundle) {
    m_Table.AddAssetBundleName("ui/a", {}, "", 0, 0);
    m_Table.AddAssetBundleName("ui/b", {}, "", 0, 0);
    for (const char* name : {"coin", "mainspritesdata"}) {
        EXPECT_TRUE(m_Table.AddAssetData("ui", {name, 0}));
        // Index 1 means "ui/b". The second entry is refused, and the asset stays with "ui/a".
        EXPECT_FALSE(m_Table.AddAssetData("ui", {name, 1}));
        EXPECT_EQ(m_Table.GetABUnit(name)->abName, "ui/a");
    }
    // Both repeats are logged, but only the one for "coin" counts as an error.
    EXPECT_THAT(m_Log.errors(), ElementsAre("Already Add AssetData :coin \n OldAB:ui/a      NewAB:ui/b"));
    EXPECT_TRUE(m_Log.Has("Already Add AssetData :mainspritesdata"));
}

TEST_F(AssetDataTableTest, ABadFileIsLoggedAndSkipped) {
    const std::string path = Store(AsBytes("not a table"));
    m_Table.LoadPackageFromFile(path);
    EXPECT_TRUE(m_Log.Has("Failed Deserialize AssetDataTable:" + path));

    const Nrbf::Object package = AssetDataPackage::SerializeData{"ui", {{"ui/a"}}}.ToObject();
    // Member 1 holds the bundles. Writing one of them alone gives a stream that can be read but
    // whose root is no package, so loading fails one step later and with another message.
    m_Table.LoadPackageFromFile(Store(Nrbf::Write(package.Get<Nrbf::Objects>(1).at(0))));
    EXPECT_TRUE(m_Log.Has("Failed Load AssetDataTable:" + path));
    EXPECT_TRUE(m_Table.allAssetDataPackages().empty());
}

TEST_F(AssetDataTableTest, ListsTheBundlesThatAreNewer) {
    AssetDataTable old;
    for (const char* name : {"ui/same", "ui/newer", "ui/older"}) {
        old.AddAssetBundleName(name, {}, "old", 0, 5);
    }
    // The digest is the same, so the later time alone doesn't put this bundle on the list.
    m_Table.AddAssetBundleName("ui/same", {}, "old", 0, 6);
    m_Table.AddAssetBundleName("ui/newer", {}, "new", 0, 6);
    m_Table.AddAssetBundleName("ui/older", {}, "new", 0, 4);
    m_Table.AddAssetBundleName("fx/added", {}, "new", 0, 6);

    const auto named = [](const char* name) { return Field(&ABUnit::abName, name); };
    // Without the flag, a bundle must be in both tables, differ in its digest and have a later
    // time.
    EXPECT_THAT(ABUnitHelper::CalculateLateList(old, m_Table, false), ElementsAre(named("ui/newer")));
    // With the flag, a different digest is enough, and bundles the old table lacks are listed too.
    // The result is not in the order of adding: time 4 comes before the two with time 6.
    EXPECT_THAT(ABUnitHelper::CalculateLateList(old, m_Table, true),
                ElementsAre(named("ui/older"), named("ui/newer"), named("fx/added")));
}

}  // namespace
}  // namespace Zeb::Testing
