#include "app/ApplicationMgr.h"

#include "ads/AdsMgr.h"
#include "ads/consent/GDPR.h"
#include "app/GameMgr.h"
#include "core/log/Log.h"
#include "core/time/Timer.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "engine/system/Device.h"
#include "engine/system/Preferences.h"
#include "engine/system/SaveFailures.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "services/BuglyMgr.h"
#include "services/SDKMgr.h"
#include "services/analytics/DataAnalysisMgr.h"
#include "services/social/SocialMgr.h"
#include "services/social/facebook/FacebookSocialAdapter.h"
#include "ui/toast/PackageChangeToast.h"
#include "ui/toast/SaveFailureToast.h"

namespace Zeb {
namespace {

/// Crash reporting and analytics come first, so that they can hear of the others.
void StartServices() {
    BuglyMgr::S()->Init();
    DataAnalysisMgr::S()->Init();
    AdsMgr::S()->Init();
    GDPR::ApplyStoredAnswer();
    SocialMgr::S()->Init();
    FacebookSocialAdapter::S()->Init();
}

/// Into a data folder that holds none of it: one that took the place of the old one.
void SaveEverything() {
    PlayerInfoMgr::Save(true);
    Preferences::Save(true);
}

void TellWhyNothingIsSaved(DataFolderLock::Refusal refusal, const std::filesystem::path& folder) {
    if (refusal == DataFolderLock::Refusal::InUse) {
        SaveFailures::ReportFolderInUse(folder);
    } else {
        SaveFailures::Report(folder);
    }
}

/// Should the data folder be deleted or replaced under the game, all it keeps is written into the folder then there as
/// soon as the game holds it; until then the player hears why nothing is saved.
void WatchDataFolder() {
    DataFolderLock::SetWatch({.onRetaken = SaveEverything, .onRefused = TellWhyNothingIsSaved});
    Timer::S()->Post2Really([] { DataFolderLock::Check(); }, DataFolderLock::WATCH_SECONDS, Timer::FOREVER);
}

}  // namespace

void ApplicationMgr::InitThirdLibConfig() {
    SDKMgr::S()->Init(StartServices);
}

void ApplicationMgr::InitSDK() {
    BuglyMgr::S()->Init();
    FacebookSocialAdapter::S()->Init();
    DataAnalysisMgr::S()->Init();
    SocialMgr::S()->Init();
}

void ApplicationMgr::InitAppEnvironment() {
    Device::SetNeverSleep(true);
    SaveFailureToast::Enable();
    WatchDataFolder();
    PackageChangeToast::Enable();
    // The save comes last, so that it holds what the others record as they quit.
    Scene::SetQuitOrder({typeid(GameMgr), typeid(DataAnalysisMgr), typeid(ApplicationMgr)});
}

void ApplicationMgr::StartGame() {
    GameMgr::S()->InitGameMgr();
}

void AppLoader::Awake() {
    const ApplicationMgr& manager = *ApplicationMgr::S();
    Log::i("Init[{0}]", ClassName(typeid(manager)));
}

void AppLoader::Start() {
    Destroy(&object());
}

DataFolderLock::Contents ProgressLocations() {
    return {.folders = {PlayerInfoMgr::persistentDataPath4Recorder()},
            .files = {PlayerInfoMgr::dataFilePath(), Preferences::Location()}};
}

void LoadFirstScene() {
    const auto scene = Assets::Load<Template>("Scenes/Main");
    if (!scene) throw std::runtime_error("Zeb could not start: its package zeb.apk is missing or damaged.");
    Scene::Load(*scene);
}

}  // namespace Zeb
