#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "resources/files/FilePath.h"
#include "services/ServiceFixture.h"
#include "services/remote/RemoteConfigMgr.h"
#include "services/social/SocialMgr.h"
#include "services/toolkit/ConfigMgr.h"
#include "support/LoopbackServer.h"
#include "support/Tables.h"
#include "tables/config/AppConfig.h"
#include "tables/loading/TableMgr.h"
#include "tables/service/TDAdConfigTable.h"

namespace Zeb::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

const std::string FOLDER = "/com.zeb.game/config/";
constexpr double THREE_HOURS = 10800;

std::string OneRowTable(std::string_view columns, std::string_view row) {
    return TableText({"ID|Remark", columns, columns, row});
}

class RemoteConfigTest : public ServiceFixture {
protected:
    RemoteConfigTest() {
        LoadStartUpTables();
        Configure({{"m_IsResUpdateActive", true}, {"m_ResUpdateServer", m_Server.Url()}});
        m_Server.Serve(FOLDER + "app_config.txt", OneRowTable("Id|Value", "com.zeb.game|Android"));
        m_Server.Serve(FOLDER + "remote_config.txt", OneRowTable("Id|Value", "key_app_state|closed"));
        m_Server.Serve(FOLDER + "ad_config.txt", OneRowTable("Id|AdType", "Only|2"));
    }

    static void Configure(Json::Object fields) { FieldsOf<AppConfig>().Read(AppConfig::S(), std::move(fields), {}); }
    static std::string StoredPath(const std::string& file) {
        return FilePath::persistentDataPath4Res() + "config/" + file;
    }

    void LaunchWithAdConfig(const char* text) {
        const Json values(Json::Object{{"adconfig", text}});
        ASSERT_TRUE(Files::WriteSafely(Device::DataFolder() / "firebase/remote_config.json", values.ToString()));
        LaunchAndSettle();
    }

    /// Runs one check to its end, and gives the seconds it took.
    static double Check() {
        const double start = Clock::realTime();
        const auto calls = std::make_shared<int>();
        RemoteConfigMgr::S()->StartChecker([calls] { ++*calls; });
        EXPECT_TRUE(RunUntil([&] { return *calls > 0; }));
        const double seconds = Clock::realTime() - start;
        RunFor(10);
        EXPECT_EQ(*calls, 1);
        return seconds;
    }

    LoopbackServer m_Server;
};

TEST_F(RemoteConfigTest, ACompleteDownloadIsInForceAndHoldsForThreeHours) {
    ASSERT_TRUE(ConfigMgr::isAppOnline());
    Check();
    EXPECT_FALSE(ConfigMgr::isAppOnline());
    EXPECT_EQ(TDAdConfigTable::count(), 1);
    EXPECT_EQ(m_Log.Count("Update Config Success:HotUpdateRes:"), 3);

    m_Server.Serve(FOLDER + "remote_config.txt", OneRowTable("Id|Value", "key_app_state| Online"));
    const DateTime stamp(std::stoll(Preferences::GetString("k_lpt123")));
    SimulatedTime::S().SetCalendar(stamp.AddSeconds(THREE_HOURS));
    Check();
    EXPECT_THAT(m_Server.requests(), SizeIs(3));
    Check();
    EXPECT_THAT(m_Server.requests(), SizeIs(6));
    EXPECT_TRUE(ConfigMgr::isAppOnline());

    // The last stamp was made under a clock a year ahead.
    SimulatedTime::S().SetCalendar(stamp.AddDays(-365));
    Check();
    EXPECT_THAT(m_Server.requests(), SizeIs(9));
}

TEST_F(RemoteConfigTest, OneBadFileKeepsItsOldCopyAndHoldsBackTheReload) {
    const std::string old = OneRowTable("Id|AdType", "Old|1");
    ReplaceTableFile("ad_config", old);
    m_Server.Serve(FOLDER + "ad_config.txt", "<html>Maintenance</html>");
    Check();
    EXPECT_TRUE(m_Log.Has("Update Config Error:HotUpdateRes:ad_config.txt"));
    EXPECT_EQ(Files::Read(StoredPath("ad_config.txt")), old);
    EXPECT_THAT(Files::Read(StoredPath("remote_config.txt")).value_or(""), HasSubstr("closed"));
    EXPECT_TRUE(ConfigMgr::isAppOnline());
    EXPECT_FALSE(Preferences::Has("k_lpt123"));

    m_Server.Serve(FOLDER + "ad_config.txt", old);
    Check();
    EXPECT_FALSE(ConfigMgr::isAppOnline());
}

TEST_F(RemoteConfigTest, AReplyThatIsNoWholeTableChangesNothing) {
    const std::string old = OneRowTable("Id|AdType", "Old|1");
    ReplaceTableFile("ad_config", old);
    const std::string manyRows =
        OneRowTable("Id|AdType", "Only|2") + std::string(DataStreamReader::MAX_FILE_BYTES, '\n');
    const std::string longCell =
        OneRowTable("Id|AdType", std::string(DataStreamReader::MAX_CELL_BYTES + 1, 'a') + "|2");
    std::string cutAfterItsLastDigit = OneRowTable("Id|AdType", "Only|2") + TableText({"Last|2"});
    cutAfterItsLastDigit.pop_back();
    for (const std::string& reply :
         {std::string("ID"), TableText({"ID|Remark", "Id|AdType", "Id|AdType"}), OneRowTable("Id|AdType", "Short"),
          std::string("ID<html>\n<body>\n502\n"), manyRows, longCell, cutAfterItsLastDigit,
          OneRowTable("Id|AdType", "Only|rewarded")}) {
        m_Server.Serve(FOLDER + "ad_config.txt", reply);
        Check();
        EXPECT_EQ(Files::Read(StoredPath("ad_config.txt")), old) << reply.substr(0, 100);
    }
    EXPECT_EQ(m_Log.Count("The content server's ad_config.txt is no table to use"), 8);
    EXPECT_EQ(m_Log.Count("more than the"), 2);
    EXPECT_EQ(m_Log.Count("where the file was cut off"), 1);
    EXPECT_EQ(m_Log.Count("Line 4 of the table holds no number under AdType"), 1);
    EXPECT_EQ(m_Log.Count("Update Config Error:HotUpdateRes:ad_config.txt"), 8);
    EXPECT_FALSE(Preferences::Has("k_lpt123"));
}

TEST_F(RemoteConfigTest, AsksForEachFileUnderTheVersionAndOnlyWhenSwitchedOn) {
    Configure({{"m_IsResUpdateActive", false}, {"m_ResUpdateVersion", " v2 "}});
    EXPECT_EQ(Check(), 0);
    EXPECT_THAT(m_Server.requests(), IsEmpty());

    Configure({{"m_IsResUpdateActive", true}});
    RemoteConfigMgr::S()->AddExtendConfig("extra.txt");
    Check();
    const std::string folder = "/com.zeb.game/v2/config/";
    EXPECT_THAT(m_Server.requests(), UnorderedElementsAre(folder + "app_config.txt", folder + "remote_config.txt",
                                                          folder + "ad_config.txt", folder + "extra.txt"));
}

TEST_F(RemoteConfigTest, LooksForTheAdConfigurationThreeTimesAtMost) {
    constexpr double DOWNLOAD_SECONDS = 0.5;
    EXPECT_NEAR(Check(), 9, DOWNLOAD_SECONDS);
    EXPECT_EQ(m_Log.Count("config is null"), 3);

    LaunchWithAdConfig("{broken");
    EXPECT_NEAR(Check(), 9, DOWNLOAD_SECONDS);
    EXPECT_THAT(m_Log.errors(), SizeIs(3));

    LaunchWithAdConfig(R"({"interval": 30})");
    EXPECT_NEAR(Check(), 3, DOWNLOAD_SECONDS);
    EXPECT_EQ(m_Log.Count("Config Update Finish."), 3);

    // Once it has been read, this run downloads no more.
    Preferences::Remove("k_lpt123");
    Check();
    EXPECT_THAT(m_Server.requests(), SizeIs(3));
}

TEST_F(RemoteConfigTest, ComparesVersionsAndOpensDownloadPages) {
    EXPECT_FLOAT_EQ(RemoteConfigMgr::SafetyParseFloat("1.2.3"), 1.0203F);
    for (const auto& [version, isNewer] : {std::pair{"1.0.0", false}, {"1.0.1", true}, {"2", true}, {"", false}}) {
        ReplaceTableFile("app_config",
                         TableText("Id|Value", {"com.zeb.game|Android", std::string("com.zeb.game.version|") + version,
                                                "other|Android", "other.download_android|https://zeb.test/other"}));
        TableMgr::S()->ReloadAll();
        EXPECT_EQ(RemoteConfigMgr::CheckAppHasNewVersion(), isNewer) << version;
    }

    LaunchAndSettle();
    SocialMgr::S()->Init();
    for (const char* app : {"unknown", "other", "com.zeb.game"}) {
        RemoteConfigMgr::OpenAppDownloadUrl(TDAppConfigTable::GetConfigHandler(app));
    }
    EXPECT_THAT(OpenedUrls(), testing::Contains("https://zeb.test/other"));
    EXPECT_THAT(TakeEvents(), ElementsAre("CrossExt com.zeb.game"));
}

}  // namespace
}  // namespace Zeb::Testing
