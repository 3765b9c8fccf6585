#include "platform/FacebookSdk.h"
#include "platform/desktop/ServiceJournal.h"

namespace Zeb::Platform {
namespace {

/// App events go to the journal.
class DesktopFacebookSdk final : public FacebookSdk {
public:
    bool isInitialized() const override { return m_IsInitialized; }

    void Init(std::function<void()> onComplete) override {
        ServiceJournal::Shared().Record("facebook", "Init");
        m_IsInitialized = true;
        if (onComplete) onComplete();
    }

    void LogAppEvent(std::string_view event, float valueToSum, const EventParams& parameters) override {
        ServiceJournal::Shared().Record(
            "facebook", "LogAppEvent",
            {{"event", event}, {"value", valueToSum}, {"parameters", ServiceJournal::Describe(parameters)}});
    }

private:
    bool m_IsInitialized = false;
};

}  // namespace

std::unique_ptr<FacebookSdk> FacebookSdk::CreateNative() {
    return std::make_unique<DesktopFacebookSdk>();
}

}  // namespace Zeb::Platform
