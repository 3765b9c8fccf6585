#include "app/input/InputModule.h"

#include "core/log/Log.h"

namespace Zeb {

void InputModule::OnComAwake() {}

void InputModule::OnComLateUpdate(float) {
    m_KeyboardInputter.LateUpdate();
    m_KeyCodeTracker.LateUpdate();
}

void InputModule::OnSceneLoadResult(const std::string& sceneName, bool result) {
    Log::i("SceneLoad:{0} {1}", sceneName, result);
}

}  // namespace Zeb
