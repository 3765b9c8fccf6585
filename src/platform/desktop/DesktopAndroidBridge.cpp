#include <fmt/format.h>

#include "engine/system/EngineLog.h"
#include "platform/AndroidBridge.h"

namespace Zeb::Platform {
namespace {

/// A desktop has no vibrator, share sheet or store. Vibration comes with every cut, so only the rest is logged.
class DesktopAndroidBridge final : public AndroidBridge {
public:
    void Vibrate() override {}
    void VibrateFor(int64_t /*milliseconds*/) override {}
    void VibratePattern(std::span<const int64_t> /*pattern*/, int /*repeat*/) override {}
    void CancelVibration() override {}

    void ShareText(std::string_view title, std::string_view /*text*/) override {
        Decline(fmt::format("share \"{}\"", title));
    }

    void ShareTextToPackage(std::string_view title, std::string_view /*text*/, std::string_view package) override {
        Decline(fmt::format("share \"{}\" with {}", title, package));
    }

    void SharePicture(std::string_view /*title*/, std::string_view path) override {
        Decline(fmt::format("share the picture {}", path));
    }

    void OpenMarket(std::string_view appId) override { Decline(fmt::format("open the store page of {}", appId)); }

private:
    static void Decline(std::string_view request) {
        Engine::EngineLog::Info(fmt::format("A desktop cannot {}.", request));
    }
};

}  // namespace

std::unique_ptr<AndroidBridge> AndroidBridge::CreateNative() {
    return std::make_unique<DesktopAndroidBridge>();
}

}  // namespace Zeb::Platform
