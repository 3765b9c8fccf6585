#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/analytics/EventParams.h"
#include "services/AbstractSDKAdapter.h"

namespace Zeb {

using Platform::EventParams;
// Some services treat an absent label or map differently from an empty one.
using EventLabel = std::optional<std::string_view>;
using OptionalParams = std::optional<EventParams>;

/// Carries events to one analytics service. It overrides the operations that its service has a form for.
class IDataAnalysisAdapter : public virtual ISDKAdapter {
public:
    virtual std::string_view Platform() const = 0;
    virtual void OnApplicationQuit() {}

    virtual void LevelBegin(std::string_view /*levelID*/) {}
    virtual void LevelComplate(std::string_view /*levelID*/) {}
    virtual void LevelFailed(std::string_view /*levelID*/, std::string_view /*reason*/) {}
    virtual void SetUserLevel(int /*level*/) {}

    virtual void CustomEvent(std::string_view eventID, EventLabel label, const OptionalParams& dic) = 0;
    virtual void CustomValueEvent(std::string_view /*eventID*/, float /*value*/, EventLabel /*label*/,
                                  const OptionalParams& /*dic*/) {}
    virtual void CustomEventDic(std::string_view /*eventID*/, const EventParams& /*dic*/) {}
    virtual void CustomEventDuration(std::string_view /*eventID*/, std::int64_t /*duration*/) {}
    virtual void CustomEventMapValue(std::string_view /*key*/, std::string_view /*value*/) {}
    virtual void CustomEventMapSend(std::string_view /*eventID*/) {}

    virtual void CheckRemoteConfig() {}
};

}  // namespace Zeb
