#pragma once

#include <vector>

#include "core/Run.h"
#include "core/singleton/TMonoSingleton.h"
#include "platform/FirebaseApp.h"

namespace Zeb {

/// Starts the outside services, and holds back the work that needs Firebase until its dependencies are known to be
/// there.
class SDKMgr final : public TMonoSingleton<SDKMgr> {
public:
    static constexpr std::string_view SCENE_PATH = "[SDK]/SDKMgr";

    /// `startServices` starts all but Firebase, in their order. It is handed in because some live above this layer.
    void Init(const Run<>& startServices);

    /// For use during Init. The callbacks run on the main thread in the order given; without Firebase, never.
    void RegisterFilebaseDepInitCB(Run<> callback) { m_FirebaseDepFuncs.push_back(std::move(callback)); }

private:
    void InitFirebaseDependence();
    void OnFirebaseAnswer(Platform::DependencyStatus status);

    std::vector<Run<>> m_FirebaseDepFuncs;
    Platform::DependencyStatus m_FirebaseDepStatus = Platform::DependencyStatus::UnavailableOther;
};

}  // namespace Zeb
