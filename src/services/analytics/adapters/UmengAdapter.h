#pragma once

#include "services/analytics/IDataAnalysisAdapter.h"

namespace Zeb {

/// Carries events to Umeng, where an event has a label or a map, and never a value.
class UmengAdapter final : public AbstractSDKAdapter, public IDataAnalysisAdapter {
public:
    std::string_view Platform() const override { return "umeng"; }

    void LevelBegin(std::string_view levelID) override;
    void LevelComplate(std::string_view levelID) override;
    void LevelFailed(std::string_view levelID, std::string_view reason) override;
    void SetUserLevel(int level) override;
    void CustomEvent(std::string_view eventID, EventLabel label, const OptionalParams& dic) override;
    void CustomEventDic(std::string_view eventID, const EventParams& dic) override;

private:
    bool DoAdapterInit(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;
};

}  // namespace Zeb
