#pragma once

#include "services/analytics/IDataAnalysisAdapter.h"

namespace Zeb {

/// Carries events to the attribution service, and asks it where this install came from.
class AppsflyerDataAdapter final : public IDataAnalysisAdapter {
public:
    static constexpr std::string_view PLATFORM = "appsflyer";

    std::string_view Platform() const override { return PLATFORM; }
    int GetPriorityScore() const override { return 0; }
    bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;

    void CustomEvent(std::string_view eventID, EventLabel label, const OptionalParams& dic) override;
    void CustomValueEvent(std::string_view eventID, float value, EventLabel label, const OptionalParams& dic) override;
    void CustomEventDic(std::string_view eventID, const EventParams& dic) override;
};

}  // namespace Zeb
