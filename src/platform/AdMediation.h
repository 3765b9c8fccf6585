#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/PlatformService.h"

namespace Zeb::Platform {

/// The other networks whose ads the ad network passes on. Each takes the player's consent in a form of its own.
/// A call does nothing unless the platform has that network, and may throw. Called on the main thread.
class AdMediation : public PlatformService<AdMediation> {
public:
    enum class ConsentStatus { Accepted, Denied };

    static std::unique_ptr<AdMediation> CreateNative();

    virtual void InitializeAppLovin() {}
    virtual void InitializeMoPub(const std::string& /*unitId*/) {}

    /// ironSource.
    virtual void SetConsent(bool /*consents*/) {}
    virtual void SetGDPRConsentMetaData(bool /*consents*/) {}
    /// AppLovin.
    virtual void SetHasUserConsent(bool /*consents*/) {}
    /// Vungle, for its current version of the consent message.
    virtual void UpdateConsentStatus(ConsentStatus /*status*/) {}
    /// Tapjoy.
    virtual void SetUserConsent(const std::string& /*digit*/) {}
    virtual void SubjectToGDPR(bool /*isSubject*/) {}
    /// Chartboost.
    virtual void RestrictDataCollection(bool /*restricts*/) {}
    /// AdColony.
    virtual void SetGDPRRequired(bool /*isRequired*/) {}
    virtual void SetGDPRConsentString(const std::string& /*digit*/) {}
    /// InMobi.
    virtual void UpdateGDPRConsent(const std::map<std::string, std::string>& /*consent*/) {}
};

}  // namespace Zeb::Platform
