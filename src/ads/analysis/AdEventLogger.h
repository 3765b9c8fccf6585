#pragma once

#include <string>
#include <string_view>

namespace Zeb {

struct TDAdConfig;

/// The labels of a slot's state event.
namespace ADLabelDefine {
inline constexpr auto CLKICK = "click";
inline constexpr auto REWARD = "reward";
inline constexpr auto ABANDON = "abandon";
inline constexpr auto SHOW = "show";
inline constexpr auto IMPRESSION = "impression";
inline constexpr auto LOADED_SUCCESS = "load_success";
inline constexpr auto LOADED_FAILED = "load_failed";
inline constexpr auto LOADED_REQUEST = "load_request";
inline constexpr auto INIT = "init";
}  // namespace ADLabelDefine

/// Reports the life of one slot to analytics. Only interstitial and rewarded-video slots have anything to report.
class AdEventLogger {
public:
    AdEventLogger() = default;
    explicit AdEventLogger(int adType);

    void Log(const std::string& label) const;
    void LogRequest(const TDAdConfig& row) const;
    void LogFill(const TDAdConfig& row) const;
    /// Counts one completed show ("impressions per user").
    void LogIPU(const TDAdConfig& row) const;
    void LogIPUInit() const;

    bool isEnable = false;
    std::string adPlacement;
    std::string adInterface;

private:
    bool isSending() const { return isEnable && !m_StateEventKey.empty(); }

    std::string m_StateEventKey;
    std::string m_IPUEventKey;
    std::string m_ImpressionKey;
};

}  // namespace Zeb
