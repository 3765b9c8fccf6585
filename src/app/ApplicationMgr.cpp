#include "app/ApplicationMgr.h"

#include "app/GameMgr.h"
#include "core/log/Log.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "engine/system/Device.h"

namespace Zeb {

void ApplicationMgr::InitThirdLibConfig() {}

void ApplicationMgr::InitAppEnvironment() {
    Device::SetNeverSleep(true);
    // The save comes last, so that it holds what the others record as they quit.
    Scene::SetQuitOrder({typeid(GameMgr), typeid(ApplicationMgr)});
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

void LoadFirstScene() {
    const auto scene = Assets::Load<Template>("Scenes/Main");
    if (!scene) throw std::runtime_error("Zeb could not start: its package zeb.apk is missing or damaged.");
    Scene::Load(*scene);
}

}  // namespace Zeb
