#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/PlatformService.h"

namespace Zeb::Platform {

/// What the game asks of Android's own classes. Called on the main thread.
class AndroidBridge : public PlatformService<AndroidBridge> {
public:
    static std::unique_ptr<AndroidBridge> CreateNative();

    // The activity's "vibrator" system service.
    virtual void Vibrate() = 0;
    virtual void VibrateFor(int64_t milliseconds) = 0;
    /// `pattern` alternates pauses and pulses in milliseconds; `repeat` is the index to loop from, or -1.
    virtual void VibratePattern(std::span<const int64_t> pattern, int repeat) = 0;
    virtual void CancelVibration() = 0;

    /// The system's share sheet: a chooser for an ACTION_SEND intent of type "text/plain", with `title` as its subject.
    virtual void ShareText(std::string_view title, std::string_view text) = 0;
    /// com.orvo.share.AndroidShare.shareText: shares straight to one application.
    virtual void ShareTextToPackage(std::string_view title, std::string_view text, std::string_view package) = 0;
    /// com.orvo.share.AndroidShare.sharePicture.
    virtual void SharePicture(std::string_view title, std::string_view path) = 0;
    /// com.orvo.share.MarketHelper.openMarket: an application's page in the store.
    virtual void OpenMarket(std::string_view appId) = 0;
};

}  // namespace Zeb::Platform
