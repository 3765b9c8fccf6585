#include <atomic>
#include <istream>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/system/Files.h"
#include "resources/ProjectPathConfig.h"
#include "resources/files/FileMgr.h"
#include "resources/files/FilePath.h"
#include "support/Testing.h"

namespace Zeb::Testing {
namespace {

using testing::ElementsAre;

const std::string TABLE = "config/language.txt";

std::string PackagedTable() {
    return Files::Read(SourcePath("assets/" + TABLE)).value();
}

TEST(FileMgr, ADownloadedCopyReplacesThePackagedFile) {
    // Has to come before the write below: it shows the packaged text is served while no download
    // exists.
    EXPECT_EQ(AsText(FileMgr::S()->ReadSync(TABLE).value()), PackagedTable());
    ASSERT_TRUE(Files::WriteSafely(FilePath::persistentDataPath4Res() + TABLE, "new"));
    EXPECT_EQ(AsText(FileMgr::S()->ReadSync(TABLE).value()), "new");
    EXPECT_EQ(AsText(FileMgr::S()->ReadSyncInternal(TABLE).value()), PackagedTable());

    const std::string downloaded = FilePath::persistentDataPath() + "Res/Assets/ui/panel";
    EXPECT_EQ(ProjectPathConfig::AssetBundleName2ExterUrl("ui/panel"), downloaded);
    EXPECT_EQ(ProjectPathConfig::AssetBundleName2Url("ui/panel"), FilePath::streamingAssetsPath() + "Assets/ui/panel");
    // An empty file is enough, as the URL is chosen by the file's presence. The same call gave the
    // streaming assets path just before.
    ASSERT_TRUE(Files::WriteSafely(downloaded, ""));
    EXPECT_EQ(ProjectPathConfig::AssetBundleName2Url("ui/panel"), downloaded);
}

TEST(FileMgr, ListsAndOpensInnerPaths) {
    std::vector<std::string> paths;
    // The name is matched against the end of the path, not by whole folders: "config/language.txt"
    // ends in "g/language.txt".
    FileMgr::S()->GetFileInInner("g/language.txt", paths);
    ASSERT_THAT(paths, ElementsAre(Package::MainPath().string() + "/!/assets/" + TABLE));
    std::string content;
    std::getline(*FileMgr::S()->OpenReadStream(paths[0]), content, '\0');
    EXPECT_EQ(content, PackagedTable());
}

TEST(FileMgr, SaysWhatIsMissing) {
    const LogCapture log;
    // A name in the wrong case exists but cannot be read, so a true answer here does not promise
    // that ReadSync succeeds.
    EXPECT_TRUE(FileMgr::S()->FileExists("config/LANGUAGE.txt"));
    EXPECT_FALSE(FileMgr::S()->ReadSync("config/LANGUAGE.txt"));
    // An empty path yields no stream and no error either; the list of errors below has no entry
    // for it.
    EXPECT_FALSE(FileMgr::S()->OpenReadStream(""));
    EXPECT_FALSE(FileMgr::S()->OpenReadStream("zeb.apk/!/assets/none"));

    const FileMgr withoutPackage(nullptr);
    EXPECT_FALSE(withoutPackage.FileExists(TABLE));
    EXPECT_FALSE(withoutPackage.ReadSync(TABLE));
    EXPECT_THAT(log.errors(), ElementsAre("Can't Find File config/LANGUAGE.txt",
                                          "Can't Find File zeb.apk/!/assets/none", "can't open apk"));
}

TEST(FileMgrThreads, ShareTheOneArchive) {
    const Bytes expected = ToBytes(PackagedTable());
    // Atomic because both threads add to it, over 600 reads in all.
    std::atomic<int> wrong = 0;
    const auto read = [&] {
        for (int count = 0; count < 300; ++count) {
            wrong += FileMgr::S()->ReadSync(TABLE) == expected ? 0 : 1;
        }
    };
    std::thread worker(read);
    read();
    worker.join();
    EXPECT_EQ(wrong, 0);
}

TEST(FilePath, SearchesAFoldersOwnEntriesFirstAndFollowsNoLink) {
    const TemporaryFolder folder;
    const std::string top = folder.path();
    for (const char* file : {"/a/x/x", "/a/b", "/x", "/xx"}) {
        ASSERT_TRUE(Files::WriteSafely(top + file, ""));
    }
    // The link leads back to the top folder, so a search that followed it would find the same
    // entries again under "loop".
    create_directory_symlink(folder.path(), folder.path() / "loop");

    std::vector<std::string> found;
    FilePath::GetFileInFolder(top, "x", found);
    FilePath::GetFolderInFolder(top, "x", found);
    // A missing folder adds nothing and leaves the earlier results in place, since each search
    // appends to the list.
    FilePath::GetFileInFolder(top + "/none", "x", found);
    // "/xx" is absent because whole names are compared, and "/x" precedes "/a/x/x" although the
    // folder "a" sorts before it.
    EXPECT_THAT(found, ElementsAre(top + "/x", top + "/a/x/x", top + "/a/x"));
}

}  // namespace
}  // namespace Zeb::Testing
