#pragma once

#include "core/Run.h"
#include "core/singleton/TMonoSingleton.h"

namespace Zeb {

/// Gives a call every frame to code that is not a component: `AppLoopMgr::S()->onUpdate += Bind(this, &T::Poll)`.
class AppLoopMgr final : public TMonoSingleton<AppLoopMgr> {
public:
    static constexpr std::string_view SCENE_PATH = "[App]/AppLoopMgr";

    Run<> onUpdate;

private:
    void Update() override;
};

}  // namespace Zeb
