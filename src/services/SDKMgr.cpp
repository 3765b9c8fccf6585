/*
 * Runs the handed-in service starters, then sets up Firebase if the settings enable it and asks
 * for a check of its dependencies. The answer comes back through OnMainThread, and only an
 * Available status releases the callbacks stored in the header's list.
 */
#include "services/SDKMgr.h"

#include "core/ERunner.h"
#include "core/log/Log.h"
#include "services/OnMainThread.h"
#include "services/config/SDKConfig.h"
#include "services/firebase/FirebaseInstanceIDMgr.h"
#include "services/firebase/FirebaseMessageMgr.h"
#include "services/firebase/FirebaseRemoteConfigMgr.h"
#include "services/firebase/FirebaseStorageMgr.h"

namespace Zeb {

using Platform::DependencyStatus;

void SDKMgr::Init(const Run<>& startServices) {
    Log::i("Init[SDKMgr]");
    startServices();
    ERunner::Run([this] { InitFirebaseDependence(); });
}

void SDKMgr::InitFirebaseDependence() {
    // With Firebase off no check is requested, so OnFirebaseAnswer is not called from here and the
    // stored callbacks stay unrun.
    if (!SDKConfig::Effective().firebaseConfig.isEnable) return;
    // Whatever these register during Init is in the list before the check that releases it is
    // requested.
    FirebaseRemoteConfigMgr::S()->Init();
    FirebaseMessageMgr::S()->Init();
    FirebaseInstanceIDMgr::S()->Init();
    FirebaseStorageMgr::S()->Init();
    Platform::FirebaseApp& firebase = Platform::FirebaseApp::Current();
    firebase.EnsureDefaultApp();
    firebase.CheckAndFixDependencies(OnMainThread<DependencyStatus>(Bind(this, &SDKMgr::OnFirebaseAnswer)));
}

// The list is walked only here, so a callback added after this walk waits for another answer.
void SDKMgr::OnFirebaseAnswer(DependencyStatus status) {
    m_FirebaseDepStatus = status;
    if (status != DependencyStatus::Available) {
        Log::i("Could not resolve all Firebase dependencies: {0}", status);
        return;
    }
    // A copy, in case one of them registers another.
    for (const Run<>& callback : std::vector(m_FirebaseDepFuncs)) ERunner::Run(callback);
}

}  // namespace Zeb
