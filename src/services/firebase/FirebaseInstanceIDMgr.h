#pragma once

#include <optional>
#include <string>

#include "core/singleton/TSingleton.h"

namespace Zeb {

/// Obtains the installation's messaging token, announces it as `SDKEventID::OnInstanceIDGet` and reports it to
/// analytics. The token is never logged.
class FirebaseInstanceIDMgr final : public TSingleton<FirebaseInstanceIDMgr> {
public:
    void Init();

    /// Asks until there is a token, with a growing pause after each failure.
    void GetInstanceID();
    /// Reports the token in two parts, since an analytics parameter is too short for it.
    static void SpiltInstanceID(const std::string& token);

private:
    void RequestToken(float retrySeconds);
    void OnTokenAnswer(float retrySeconds, const std::optional<std::string>& token);
};

}  // namespace Zeb
