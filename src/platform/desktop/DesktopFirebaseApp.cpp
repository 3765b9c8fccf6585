#include "platform/FirebaseApp.h"
#include "platform/desktop/ReplyThreads.h"

namespace Zeb::Platform {
namespace {

/// The desktop's Firebase services need only the data folder, so they are always available.
class DesktopFirebaseApp final : public FirebaseApp {
public:
    void EnsureDefaultApp() override {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onAnswer) override {
        m_Replies.Start([onAnswer = std::move(onAnswer)] { onAnswer(DependencyStatus::Available); });
    }

private:
    ReplyThreads m_Replies;
};

}  // namespace

std::unique_ptr<FirebaseApp> FirebaseApp::CreateNative() {
    return std::make_unique<DesktopFirebaseApp>();
}

}  // namespace Zeb::Platform
