#include <thread>

#include "engine/system/BackgroundWork.h"
#include "platform/FirebaseApp.h"

namespace Zeb::Platform {
namespace {

/// The desktop's Firebase services need only the data folder, so they are always available.
class DesktopFirebaseApp final : public FirebaseApp {
public:
    void EnsureDefaultApp() override {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onAnswer) override {
        m_Reply = std::jthread([onAnswer = std::move(onAnswer), work = Engine::BackgroundWork()]() mutable {
            onAnswer(DependencyStatus::Available);
            work.Finish();
        });
    }

private:
    std::jthread m_Reply;
};

}  // namespace

std::unique_ptr<FirebaseApp> FirebaseApp::CreateNative() {
    return std::make_unique<DesktopFirebaseApp>();
}

}  // namespace Zeb::Platform
