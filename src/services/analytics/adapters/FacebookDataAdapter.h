/*
 * Declares the Facebook form of the analytics adapter, which overrides the level steps and the
 * labelled events and takes the empty defaults for the rest.
 */
#pragma once

#include "services/analytics/IDataAnalysisAdapter.h"

namespace Zeb {

/// Carries events to Facebook as app events.
class FacebookDataAdapter final : public IDataAnalysisAdapter {
public:
    std::string_view Platform() const override { return "facebook"; }
    int GetPriorityScore() const override { return 0; }
    bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;

    void LevelBegin(std::string_view levelID) override;
    void LevelComplate(std::string_view levelID) override;
    void LevelFailed(std::string_view levelID, std::string_view reason) override;
    // CustomEventDic is not overridden, so an event sent as a bare map does not reach Facebook. A
    // map given along with a label or value does.
    void CustomEvent(std::string_view eventID, EventLabel label, const OptionalParams& dic) override;
    void CustomValueEvent(std::string_view eventID, float value, EventLabel label, const OptionalParams& dic) override;
};

}  // namespace Zeb
