/*
 * Takes the place of the Android bridge in a test and turns each call into a line of text. The
 * overrides hand their format and arguments to one private template, which appends the text to a
 * public list in call order, and nothing vibrates or is shared.
 */
#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/AndroidBridge.h"

namespace Zeb {

/// Writes down each call, as "VibrateFor(30)". Put it in place with `AndroidBridge::Install<RecordingAndroidBridge>()`.
class RecordingAndroidBridge final : public Platform::AndroidBridge {
public:
    void Vibrate() override { Record("Vibrate()"); }
    void VibrateFor(int64_t milliseconds) override { Record("VibrateFor({})", milliseconds); }
    void VibratePattern(std::span<const int64_t> pattern, int repeat) override {
        // The pattern 0, 50, 100 with repeat -1 is written as VibratePattern([0, 50, 100], -1).
        Record("VibratePattern([{}], {})", fmt::join(pattern, ", "), repeat);
    }
    void CancelVibration() override { Record("CancelVibration()"); }
    void ShareText(std::string_view title, std::string_view text) override { Record("ShareText({}, {})", title, text); }
    void ShareTextToPackage(std::string_view title, std::string_view text, std::string_view package) override {
        Record("ShareTextToPackage({}, {}, {})", title, text, package);
    }
    void SharePicture(std::string_view title, std::string_view path) override {
        Record("SharePicture({}, {})", title, path);
    }
    void OpenMarket(std::string_view appId) override { Record("OpenMarket({})", appId); }

    std::vector<std::string> calls;

private:
    // The format is checked against the argument types when the test is compiled.
    template <class... Args>
    void Record(fmt::format_string<Args...> format, Args&&... args) {
        calls.push_back(fmt::format(format, std::forward<Args>(args)...));
    }
};

}  // namespace Zeb
