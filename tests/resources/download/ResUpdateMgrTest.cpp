/*
 * Installs a few bundles, offers changed ones on a local server and checks what an update fetches
 * and puts into use. The fixture's constructor prepares both sides, Publish puts the offered files
 * on the server and registers the package, and Update runs the check and then the update itself.
 * TextOf reads an asset the way the game would, so its colour tells which bundle is in use.
 * Changes to the offered bundles have to come before Publish, while a special reply for a path has
 * to be set after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zip.h>

#include "engine/assets/Assets.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "resources/ProjectPathConfig.h"
#include "resources/bundles/InstalledBundles.h"
#include "resources/loading/ResMgr.h"
#include "resources/toolkit/ResUpdateMgr.h"
#include "resources/toolkit/ZipMgr.h"
#include "support/BundleShelf.h"
#include "support/LoopbackServer.h"
#include "support/Testing.h"

namespace Zeb {
namespace {

using namespace Testing;
using testing::ElementsAre;

std::string Zip(const std::map<std::string, std::string>& entries) {
    const TemporaryFolder folder;
    const auto path = folder.path() / "update.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : entries) {
        // libzip doesn't copy the buffer and reads it only when the archive is closed, so the
        // entries have to live until then. Names are stored as given, which lets a test use
        // "../escaped".
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    }
    // The file is written here, so it can't be read any earlier.
    zip_close(archive);
    return Files::Read(path).value();
}

class ResUpdateMgrTest : public testing::Test {
protected:
    ResUpdateMgrTest() {
        BundleShelf installed;
        installed.Add("test/fruit", {{"sloe", "green"}});
        installed.Add("test/soil", {{"clay", "brown"}});
        installed.Install();

        // The offered bundles have to be made later than the installed ones to count as newer.
        SimulatedTime::S().Advance(1);
        fruit = offered.Add("test/fruit", {{"sloe", "blue"}});
        // The content is the same as the installed one, so there is no reason to fetch it.
        offered.Add("test/soil", {{"clay", "brown"}});
        offered.Add("test/nuts", {{"pecan", "tan"}});
        // The server belongs to the fixture, so the addresses are set anew for each test.
        ResUpdateConfig::RES_WEB_URL = ResUpdateConfig::ZIP_WEB_URL = server.Url("/");
    }

    void Publish(ResPackage package = {"test", "test"}) {
        for (const auto& [name, bytes] : offered.files()) server.Serve('/' + name, bytes);
        ResUpdateMgr::S()->AddPackage(std::move(package));
    }

    static bool Update(double limit = 30) {
        std::optional<bool> result;
        const auto report = [&result](bool success) { result = success; };
        ResUpdateMgr::S()->CheckUpdate(
            [&](bool checked) { checked ? ResUpdateMgr::S()->StartUpdate(report) : report(false); });
        // The optional tells "no answer yet" from "failed". Running out of time fails the test and
        // counts as false.
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }, limit));
        return result.value_or(false);
    }

    static std::string TextOf(std::string_view name) {
        // The loader goes back to its pool at the end of the statement, so a later call loads the
        // asset anew. An asset that can't be found gives an empty text.
        const auto asset = Pooled<ResLoader>(ResLoader::Allocate("test"))->LoadSync<TextAsset>(name);
        return asset ? asset->text() : "";
    }

    int Requests(const std::string& path) const {
        return static_cast<int>(std::ranges::count(server.requests(), path));
    }

    LoopbackServer server;
    BundleShelf offered;
    std::string fruit;
};

TEST_F(ResUpdateMgrTest, FetchesWhatChangedAndPutsItIntoUse) {
    Publish();
    // Reading the asset first shows that the update also replaces a bundle that has already been
    // used.
    EXPECT_EQ(TextOf("sloe"), "green");
    ASSERT_TRUE(Update());
    EXPECT_THAT((std::array{TextOf("sloe"), TextOf("pecan"), TextOf("clay")}), ElementsAre("blue", "tan", "brown"));
    // With nothing left to fetch, a second update succeeds without another request for the bundle.
    EXPECT_TRUE(Update());
    EXPECT_EQ(Requests("/test/fruit"), 1);
    EXPECT_EQ(Requests("/test/soil"), 0);
}

TEST_F(ResUpdateMgrTest, ABundleOnASlowLinkTakesAsLongAsItsBytesKeepComing) {
    Publish();
    constexpr double SECONDS = 1.5 * WebRequest::SMALL_REPLY.totalSeconds;
    // The bytes are spread evenly over one and a half times the total time a small reply is
    // allowed. A bundle held to that limit would be cut off.
    server.Trickle("/test/fruit", LoopbackServer::Framing::Chunked, SECONDS / static_cast<double>(fruit.size()), fruit);
    ASSERT_TRUE(Update(2 * SECONDS));
    EXPECT_GT(Clock::realTime(), SECONDS);
    EXPECT_EQ(TextOf("sloe"), "blue");
}

TEST_F(ResUpdateMgrTest, ABundleWhoseOpenWasUnderWayDuringTheUpdateIsCheckedAgainstTheNewTable) {
    Publish();
    // The source is taken while the old table is in force and opened after the update. Opening
    // must not judge the new file by the old table, so the file still has to be there afterwards.
    const InstalledBundles::BundleSource opening = InstalledBundles::SourceOf("test/fruit");
    ASSERT_TRUE(Update());
    EXPECT_TRUE(opening.Open());
    EXPECT_TRUE(std::filesystem::exists(ProjectPathConfig::AssetBundleName2ExterUrl("test/fruit")));
    EXPECT_EQ(TextOf("sloe"), "blue");
}

TEST_F(ResUpdateMgrTest, ABundleThatFailsItsDigestChangesNothingAndOnlyItIsFetchedAgain) {
    Publish();
    // One extra byte is enough to change the digest.
    server.Serve("/test/fruit", fruit + '!');
    EXPECT_FALSE(Update());
    // The nuts arrived intact, but they are not put into use while another bundle of the same
    // update is missing.
    EXPECT_THAT((std::array{TextOf("sloe"), TextOf("pecan")}), ElementsAre("green", ""));

    server.Serve("/test/fruit", fruit);
    EXPECT_TRUE(Update());
    EXPECT_THAT((std::array{TextOf("sloe"), TextOf("pecan")}), ElementsAre("blue", "tan"));
    // The bundle that was fine the first time was kept and is not requested again.
    EXPECT_EQ(Requests("/test/nuts"), 1);
}

TEST_F(ResUpdateMgrTest, ANameThatLeadsOutOfItsFolderRefusesTheUpdate) {
    offered.Add("test/../../escaped", {});
    Publish();
    EXPECT_FALSE(Update());
    // The single request shows that the update stops before any bundle is fetched.
    EXPECT_EQ(server.requests().size(), 1U);
}

TEST_F(ResUpdateMgrTest, AZipYieldsOnlyTheListedBundles) {
    Publish({"test", "test", "all.zip", {"test/nuts"}});
    // An entry with a listed name still has to have the right content.
    server.Serve("/all.zip", Zip({{"test/fruit", "tampered"}}));
    EXPECT_FALSE(Update());
    EXPECT_EQ(TextOf("sloe"), "green");

    server.Serve("/all.zip", Zip({{"test/fruit", fruit}, {"../escaped", "!"}}));
    EXPECT_TRUE(Update());
    EXPECT_EQ(TextOf("sloe"), "blue");
    // The entry with the leading ".." is passed over without failing the update, and nothing is
    // written outside the folder.
    EXPECT_FALSE(std::filesystem::exists(Device::DataFolder() / "escaped"));
    EXPECT_EQ(ZipMgr::Existing()->object().path(), "[Tools]/ZipMgr");
}

}  // namespace
}  // namespace Zeb
