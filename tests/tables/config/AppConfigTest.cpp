/*
 * Checks that AppConfig::S() hands out a copy of the configuration asset, and which asset it takes
 * when the configured path leads nowhere.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "resources/ProjectPathConfig.h"
#include "support/Testing.h"
#include "tables/config/AppConfig.h"

namespace Zeb {
namespace {

using namespace Testing;

TEST(AppConfig, AppliesTheLogLevelAndChangesOnlyItsCopy) {
    const auto shipped = Assets::Load<AppConfig>("Config/AppConfig");
    ASSERT_TRUE(AppConfig::S());
    // Set away from Normal first, so that the level found below must come from InitAppConfig.
    Log::SetLevel(LogLevel::None);

    AppConfig::S()->InitAppConfig();
    AppConfig::S()->setAppMode(APP_MODE::TestMode);

    EXPECT_EQ(Log::Level(), LogLevel::Normal);
    EXPECT_EQ(AppConfig::S()->appMode(), APP_MODE::TestMode);
    EXPECT_EQ(shipped->appMode(), APP_MODE::ReleaseMode);
}

TEST(AppConfig, FallsBackOnTheDefaultAssetOnlyWhenNothingIsThere) {
    const LogCapture log;
    const auto paths = Assets::Load<ProjectPathConfig>("Config/ProjectConfig");
    // Writes into the loaded path asset itself, which AppConfig::S() consults.
    const auto pointAt = [&](const char* name) { FromJson(Json::Object{{"m_AppConfigPath", name}}, *paths); };

    pointAt("Resources/Config/SaveConfig");
    // An asset of another kind at the path gives nothing, without the default.
    EXPECT_FALSE(AppConfig::S());

    pointAt("Resources/Config/Nothing");
    ASSERT_TRUE(AppConfig::S());
    EXPECT_TRUE(AppConfig::S()->isGuideActive());
    // Two calls fell back, yet the message is logged once.
    EXPECT_EQ(log.Count("Not Find App Config, Will Use Default App Config."), 1);
}

}  // namespace
}  // namespace Zeb
