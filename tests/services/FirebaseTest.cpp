#include "core/events/EventSystem.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "platform/analytics/FirebaseAnalytics.h"
#include "platform/firebase/InstanceIdSdk.h"
#include "platform/firebase/MessagingSdk.h"
#include "services/ServiceFixture.h"
#include "services/firebase/FirebaseInstanceIDMgr.h"
#include "services/firebase/FirebaseMessageMgr.h"
#include "services/firebase/FirebaseRemoteConfigMgr.h"
#include "services/firebase/FirebaseStorageMgr.h"

namespace Zeb::Testing {
namespace {

namespace fs = std::filesystem;
using namespace Platform;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;

class FirebaseThreadTest : public ServiceFixture {
protected:
    static void Provide(const std::string& name, std::string_view bytes) {
        ASSERT_TRUE(Files::WriteSafely(Device::DataFolder() / "firebase" / name, bytes));
    }

    void LaunchWithBucket(const std::string& url) {
        FirebaseStorageConfig& storage = SDKConfig::S()->firebaseConfig.storageConfig;
        storage.isEnable = true;
        storage.bucketUrl = url;
        LaunchAndSettle();
    }

    bool Download(const std::string& object, const std::string& fileName = {}) const {
        std::vector<bool> results;
        FirebaseStorageMgr::S()->LoadStorageResByName(
            object, m_Folder, [&](bool success) { results.push_back(success); }, fileName);
        RunFrames(2);
        EXPECT_EQ(results.size(), 1U);
        return results.at(0);
    }

    const fs::path m_Folder = Device::DataFolder() / "downloads";
};

struct RecordingMessaging final : MessagingSdk {
    void SetTokenRegistrationOnInit(bool) override {}
    void SetMessageHandler(std::function<void(CloudMessage)> handler) override { onMessage = std::move(handler); }
    void RequestPermission() override {}
    void Subscribe(const std::string& topic, OnResult) override { changes.push_back("+" + topic); }
    void Unsubscribe(const std::string& topic, OnResult) override { changes.push_back("-" + topic); }

    std::function<void(CloudMessage)> onMessage;
    std::vector<std::string> changes;
};

TEST_F(FirebaseThreadTest, TheDeviceFollowsTheTopicOfTheDay) {
    auto& sdk = MessagingSdk::Install<RecordingMessaging>();
    FirebaseMessageMgr::S()->SubscribeTopic("too early");
    for (const DateTime day : {DateTime(2026, 3, 5, 8), DateTime(2026, 3, 5, 23), DateTime(2026, 4, 5)}) {
        SimulatedTime::S().SetCalendar(day);
        LaunchAndSettle();
    }
    EXPECT_THAT(sdk.changes, ElementsAre("+2026-3-5", "-2026-3-5", "+2026-4-5"));

    sdk.onMessage({.sender = "news"});
    RunFrames();
    EXPECT_THAT(m_Log.errors(), ElementsAre("Notification is null"));
    EXPECT_TRUE(m_Log.Has("Notification from news"));
}

struct FailingInstanceId final : InstanceIdSdk {
    void GetToken(std::function<void(std::optional<std::string>)> onAnswer) override {
        times.push_back(Clock::realTime());
        onAnswer(std::nullopt);
    }

    std::vector<double> times;
};

TEST_F(FirebaseThreadTest, FailedTokenRequestsAreRepeatedEverMoreSlowly) {
    const auto& sdk = InstanceIdSdk::Install<FailingInstanceId>();
    Launch();
    RunFor(20);
    EXPECT_THAT(sdk.times, testing::Pointwise(DoubleNear(0.3), {0, 2, 6, 14}));
}

struct RecordingAnalytics final : FirebaseAnalytics {
    void SetAnalyticsCollectionEnabled(bool) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}
    void LogEvent(std::string_view, std::string_view, std::int64_t) override {}
    void LogEvent(std::string_view name, const EventParams& parameters) override {
        if (name == "w_token_acquire") reports.push_back(parameters);
    }

    std::vector<EventParams> reports;
};

TEST_F(FirebaseThreadTest, TheTokenIsAnnouncedAndReportedInTwoPartsButNeverLogged) {
    const auto& analytics = FirebaseAnalytics::Install<RecordingAnalytics>();
    Lines announced;
    EventSystem::S()->Register(SDKEventID::OnInstanceIDGet,
                               [&](int, const EventArgs& args) { announced.push_back(args.Get<std::string>(0)); });
    LaunchAndSettle();
    EXPECT_THAT(announced, IsEmpty());

    const std::string head(99, 'h');
    const std::string tail(51, 't');
    Provide("instance_token.txt", head + tail + "\n");
    RunFor(10);
    FirebaseInstanceIDMgr::SpiltInstanceID("short");
    EXPECT_THAT(announced, ElementsAre(head + tail));
    EXPECT_THAT(analytics.reports, ElementsAre(EventParams{{"token1", head}, {"token2", tail}},
                                               EventParams{{"token1", "short"}, {"token2", ""}}));
    ServiceJournal::Shared().Flush();
    EXPECT_THAT(Files::Read(ServiceJournal::Shared().file()).value(), testing::Not(testing::HasSubstr(tail)));
    EXPECT_FALSE(m_Log.Has(head) || m_Log.Has(tail));
}

TEST_F(FirebaseThreadTest, RemoteValuesGiveTheirDefaultsUntilAFetchSucceeds) {
    const FirebaseRemoteConfigMgr& remote = *FirebaseRemoteConfigMgr::S();
    const FirebaseDataWrap lives("lives", 3);
    const FirebaseDataWrap motto("motto", "chop");
    Provide("remote_config.json", "[1]");
    LaunchAndSettle();
    EXPECT_TRUE(m_Log.Has("remoteconfig Failure"));
    EXPECT_EQ(remote.GetValueLong(lives), 3);
    EXPECT_EQ(remote.GetValueString(motto), "chop");

    Provide("remote_config.json", R"({"lives": 5, "rate": "0.5", "open": true})");
    LaunchAndSettle();
    EXPECT_EQ(remote.GetValueLong(lives), 5);
    EXPECT_EQ(remote.GetValueDouble("rate", 1), 0.5);
    EXPECT_TRUE(remote.GetValueBool("open", false));
    EXPECT_EQ(remote.GetValueString(motto), "");

    // A default that comes after the fetch takes the earlier ones to the SDK with it.
    const FirebaseDataWrap late("late", 1.5);
    EXPECT_EQ(remote.GetValueDouble(late), 1.5);
    EXPECT_EQ(remote.GetValueString(motto), "chop");
}

TEST_F(FirebaseThreadTest, StorageNeedsABucketAndStaysInsideItsFolder) {
    Provide("storage/art/pear.png", "pear");
    Provide("secret", "secret");
    LaunchWithBucket("");
    EXPECT_FALSE(Download("art/pear.png"));

    LaunchWithBucket("gs://zeb");
    EXPECT_TRUE(Download("art/pear.png"));
    EXPECT_EQ(Files::Read(m_Folder / "art/pear.png"), "pear");
    EXPECT_TRUE(Download("art/pear.png", "fruit.png"));
    EXPECT_EQ(Files::Read(m_Folder / "fruit.png"), "pear");
    EXPECT_TRUE(m_Log.Has("Progress: 4 of 4 bytes transferred."));

    const fs::path outside = Device::DataFolder() / "outside";
    for (const std::string& name : Lines{"../outside", "art/../../outside", outside, "art/.."}) {
        EXPECT_FALSE(Download("art/pear.png", name)) << name;
    }
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_FALSE(Download("../secret", "copy"));
    EXPECT_FALSE(Download(""));
}

struct BreakingStorage final : StorageSdk {
    Reference GetReferenceFromUrl(const std::string& url) override { return {url}; }
    void GetFile(const std::string&, const fs::path& file, OnProgress, std::function<void(bool)> onEnd) override {
        EXPECT_TRUE(Files::WriteSafely(file, "half of the n"));
        onEnd(false);
    }
};

TEST_F(FirebaseThreadTest, ABrokenDownloadLeavesTheOldFileAndNothingElse) {
    StorageSdk::Install<BreakingStorage>();
    ASSERT_TRUE(Files::WriteSafely(m_Folder / "pear.png", "old"));
    LaunchWithBucket("gs://zeb");
    EXPECT_FALSE(Download("pear.png"));
    EXPECT_EQ(Files::Read(m_Folder / "pear.png"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(m_Folder), {}), 1);
}

}  // namespace
}  // namespace Zeb::Testing
