/*
 * Downloads files, texts, pictures and sounds from a local server through ResLoader and checks
 * what ends up on disk, in memory and on screen. Queue adds a file to the loader and tells its
 * resource where to fetch it and how to judge it; Load then starts the loader and runs frames
 * until it reports that it is done. The outcome of a file is kept under its name in the results.
 * Being done says nothing about success, so the tests look at the results or the resources
 * afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/AssetKind.h"
#include "engine/assets/Assets.h"
#include "engine/render/Images.h"
#include "engine/render/Texture.h"
#include "engine/system/Files.h"
#include "resources/download/HotUpdateRes.h"
#include "resources/download/NetImageView.h"
#include "resources/download/ResDownloader.h"
#include "resources/files/FilePath.h"
#include "resources/loading/ResLoader.h"
#include "resources/loading/ResMgr.h"
#include "support/LoopbackServer.h"
#include "support/Testing.h"

namespace Zeb {
namespace {

using namespace Testing;
using testing::ElementsAre;

class DownloadTest : public testing::Test {
protected:
    static std::string PathOf(const std::string& file) { return FilePath::persistentDataPath4Res() + "config/" + file; }

    void Queue(const std::string& file) {
        const std::string name = "HotUpdateRes:" + file;
        // Adding the name comes first, because the resource has to exist before GetRes can find
        // it. Its update info has to be set before loading starts.
        loader->Add2Load(name, [this, file](bool success, IRes*) { results[file] = success; });
        ResMgr::S()->GetRes<HotUpdateRes>(name)->SetUpdateInfo(
            PathOf(file), server.Url('/' + file), 1000, [](std::string_view bytes) { return bytes.starts_with("ID"); },
            WebRequest::SMALL_REPLY);
    }

    void Load() {
        bool done = false;
        loader->LoadAsync([&] { done = true; });
        // ASSERT leaves only this function, so after a timeout the calling test still goes on.
        ASSERT_TRUE(RunUntil([&] { return done; }));
    }

    std::string ServePicture(int width) {
        const std::string path = '/' + std::to_string(width);
        // A pixel takes four bytes and the picture is one row high. The width doubles as the path
        // and later tells which picture is shown.
        server.Serve(path,
                     std::string(AsText(Images::EncodePng({.width = width, .height = 1, .pixels = Bytes(4 * width)}))));
        return server.Url(path);
    }

    LoopbackServer server;
    LogCapture log;
    std::map<std::string, bool> results;
    // Declared last, the loader is destroyed first, while the results its listeners write to still
    // exist.
    Pooled<ResLoader> loader{ResLoader::Allocate("downloads")};
};

TEST_F(DownloadTest, OnlyAWholeAndValidFileReplacesTheOldOne) {
    server.Serve("/good", "ID new");
    server.Serve("/refused", "<html>");
    // This reply and the two after it start with "ID" and would pass the check of the content, so
    // they have to fail for the status, the lost connection and the timeout.
    server.Serve("/missing", "ID of an error page", 404);
    server.Drop("/dropped", "ID cut short", 4);
    server.Stall("/stalled", "ID late", 2);
    const std::vector<std::string> files{"good", "refused", "missing", "dropped", "stalled"};
    for (const std::string& file : files) {
        // With an old file in place, a failed download that removes or overwrites it is noticed.
        ASSERT_TRUE(Files::WriteSafely(PathOf(file), "ID old"));
        Queue(file);
    }
    Load();
    for (const std::string& file : files) {
        EXPECT_EQ(results.at(file), file == "good") << file;
        EXPECT_EQ(Files::Read(PathOf(file)), file == "good" ? "ID new" : "ID old") << file;
    }
    EXPECT_EQ(log.Count("ResDownloader: Downloading Error:Raw Data Invalid."), 1);
    EXPECT_EQ(log.Count("ResDownloader: Downloading Error:TimeOut"), 1);
    EXPECT_NEAR(Clock::realTime(), 11, 0.5);
    // Failed downloads are logged, but not as errors.
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(DownloadTest, WaitingFilesGoNewestFirstAndAReleasedOneIsSkipped) {
    for (const char* file : {"running", "a", "released", "b", "c"}) Queue(file);
    // This starts "running", and the other four wait behind it. The newest goes first from then
    // on, which turns a, b, c into c, b, a.
    loader->LoadAsync();
    loader->ReleaseRes("HotUpdateRes:released");
    Load();
    EXPECT_THAT(server.requests(), ElementsAre("/running", "/c", "/b", "/a"));
    // The released file is never requested, but its listener is still told that it failed.
    EXPECT_FALSE(results.at("released"));
}

TEST_F(DownloadTest, AFileThatIsLetGoLeavesTheQueue) {
    server.Serve("/kept", "ID kept");
    Queue("kept");
    Load();
    HotUpdateRes& kept = *ResMgr::S()->GetRes<HotUpdateRes>("HotUpdateRes:kept");
    // A reply that doesn't come keeps the downloader busy, so the task added below stays in the
    // queue.
    server.Stall("/running");
    Queue("running");
    loader->LoadAsync();
    ResDownloader::S()->AddDownloadTask(kept);
    ASSERT_TRUE(ResDownloader::S()->HasDownloadTask(kept));

    // Its pool may hand it out again for another file.
    loader->ReleaseRes("HotUpdateRes:kept");
    EXPECT_FALSE(ResDownloader::S()->HasDownloadTask(kept));
}

TEST_F(DownloadTest, TextsAndPicturesLoadIntoMemory) {
    server.Serve("/text", "héllo");
    const std::vector<std::string> names{"NetText:" + server.Url("/text"), "NetImage:" + ServePicture(3),
                                         "NetImage:" + server.Url("/text"), "NetText:" + server.Url("/missing"),
                                         "NetText:file:///etc/hostname"};
    loader->Add2Load(names);
    Load();
    EXPECT_EQ(ResMgr::S()->GetRes(names[0])->rawAsset(), "héllo");
    EXPECT_EQ(ResMgr::S()->GetAsset<Texture>(names[1])->width(), 3);
    // The last three names fail: a text that is no picture, a path the server doesn't have and an
    // address that isn't on the web. Each adds one line to the log.
    for (const std::string& name : std::span(names).subspan(2)) EXPECT_FALSE(ResMgr::S()->GetRes(name)->isReady());
    EXPECT_EQ(log.Count("WWW Errors:"), 3);
}

TEST_F(DownloadTest, ALocalWaveFileBecomesASound) {
    SoundData decoded;
    // The decoder keeps the samples for the checks below and returns an empty asset, which is
    // enough for the load to succeed.
    Assets::RegisterDecoder(AssetKind::SOUND, [&](PackedAsset& packed) {
        decoded = SoundData::Decode(packed.bytes());
        return std::make_shared<Asset>();
    });
    // Two samples, mono, 16 bits, 8000 a second.
    constexpr char WAVE[] =
        "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x80\x3E\0\0\2\0\x10\0data\4\0\0\0\7\0\0\1";
    // The length is given because the data contains zero bytes; one is taken off for the zero that
    // ends the literal.
    ASSERT_TRUE(Files::WriteSafely(PathOf("my tune.wav"), {WAVE, sizeof(WAVE) - 1}));
    loader->Add2Load("LocalMusic:" + PathOf("my tune.wav"));
    Load();
    EXPECT_TRUE(loader->IsAllResLoadSuccess());
    EXPECT_EQ(decoded.sampleRate, 8000);
    // The low byte comes first, so 7, 0 is 7 and 0, 1 is 256.
    EXPECT_THAT(decoded.samples, ElementsAre(7, 256));
}

TEST_F(DownloadTest, AViewHidesOrKeepsItsPictureWhileTheNextOneLoads) {
    // Hiding is the default, so the empty object stands for true.
    for (const bool hides : {true, false}) {
        SceneObject& object = SceneObject::Create<RectTransform>("View");
        const RawImage& image = object.AddComponent<RawImage>();
        auto& view = object.AddComponent<NetImageView>();
        FromJson(Json::Parse(hides ? "{}" : R"({"m_HideWhenLoading": false})"), view);
        // The texture is looked at only while the image is enabled; a width of 0 means that
        // nothing is shown.
        const auto shownWidth = [&image] { return image.enabled() ? image.texture()->width() : 0; };

        view.setImageUrl(ServePicture(1));
        // There is no earlier picture to keep, so nothing is shown in either mode.
        EXPECT_EQ(shownWidth(), 0);
        RunFrames(2);
        view.setImageUrl(ServePicture(2));
        EXPECT_EQ(shownWidth(), hides ? 0 : 1);
        RunFrames(3);
        EXPECT_EQ(shownWidth(), 2);
        // The first picture was let go when the second took its place.
        EXPECT_EQ(ResMgr::S()->totalResCount(), 1);

        DestroyNow(&object);
        // The frame after the destruction lets the resource go, so the second round has to load
        // its pictures again.
        RunFrames();
        EXPECT_EQ(ResMgr::S()->totalResCount(), 0);
    }
}

}  // namespace
}  // namespace Zeb
