#include "core/singleton/TMonoSingleton.h"

#include <atomic>

#include "core/singleton/GameObjectHelper.h"

namespace Zeb {
namespace {

std::atomic<bool> s_IsApplicationQuit = false;

}  // namespace

bool MonoSingleton::isApplicationQuit() {
    return s_IsApplicationQuit;
}

void MonoSingleton::setIsApplicationQuit(bool quit) {
    s_IsApplicationQuit = quit;
}

SceneObject& MonoSingleton::MakeHome(std::string_view path, const std::type_info& type, bool dontDestroy) {
    if (SceneObject* home = GameObjectHelper::FindGameObject(path, true, dontDestroy)) return *home;
    SceneObject& home = SceneObject::Create("Singleton of " + ClassName(type));
    if (dontDestroy) home.KeepAcrossScenes();
    return home;
}

}  // namespace Zeb
