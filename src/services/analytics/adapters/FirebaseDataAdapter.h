/*
 * Declares the Firebase adapter, whose work falls into two phases divided by m_Init. Before
 * OnFirebaseReady has run, level steps, user levels and labelled events are discarded; afterwards
 * they are logged.
 */
#pragma once

#include "engine/system/Handle.h"
#include "services/analytics/IDataAnalysisAdapter.h"

namespace Zeb {

/// Carries events to Firebase Analytics. Until Firebase has found its dependencies, only bare maps get through.
class FirebaseDataAdapter final : public IDataAnalysisAdapter, public Trackable {
public:
    std::string_view Platform() const override { return "firebase"; }
    int GetPriorityScore() const override { return 0; }
    bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;

    void LevelBegin(std::string_view levelID) override;
    void LevelComplate(std::string_view levelID) override;
    void LevelFailed(std::string_view levelID, std::string_view reason) override;
    void SetUserLevel(int level) override;
    void CustomEvent(std::string_view eventID, EventLabel label, const OptionalParams& dic) override;
    // Takes the path of CustomEventDic and so does not wait for m_Init either.
    void CustomValueEvent(std::string_view eventID, float value, EventLabel label, const OptionalParams& dic) override;
    void CustomEventDic(std::string_view eventID, const EventParams& dic) override;

private:
    void OnFirebaseReady(const std::string& deviceID);
    void LogWhenReady(std::string_view eventID, const EventParams& parameters) const;

    // Goes from false to true once and is not reset, so a new method that logs should decide
    // whether it has to check it.
    bool m_Init = false;
};

}  // namespace Zeb
