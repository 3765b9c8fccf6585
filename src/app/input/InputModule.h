#pragma once

#include "app/input/KeyCodeTracker.h"
#include "app/input/KeyboardInputter.h"
#include "core/actor/AbstractCom.h"

namespace Zeb {

/// The keys: the back key, and the developer shortcuts F1 to F6, which act on release.
class InputModule final : public AbstractModule {
public:
    static void OnSceneLoadResult(const std::string& sceneName, bool result);

private:
    void OnComAwake() override;
    void OnComLateUpdate(float dt) override;

    KeyboardInputter m_KeyboardInputter;
    KeyCodeTracker m_KeyCodeTracker;
};

}  // namespace Zeb
