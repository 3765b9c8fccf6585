#pragma once

#include <string>

#include "core/Run.h"
#include "core/singleton/TSingleton.h"

namespace Zeb {

/// Turns on cloud messaging, and keeps the device subscribed to one topic: the date on which it was last played.
class FirebaseMessageMgr final : public TSingleton<FirebaseMessageMgr> {
public:
    void Init();

    /// Both do nothing until messaging has started. `onResult` hears whether the request succeeded.
    void SubscribeTopic(const std::string& topic, const Run<bool>& onResult = nullptr) const;
    void UnSubcribeTopic(const std::string& topic, const Run<bool>& onResult = nullptr) const;

private:
    void StartMessaging();
    void RegisterDailyTopic() const;

    bool m_IsInit = false;
};

}  // namespace Zeb
