#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/PlatformService.h"

namespace Zeb::Platform {

struct CloudMessage {
    std::string sender;
    bool hasNotification = false;
};

/// Firebase Cloud Messaging. Every answer and message comes on a thread of the SDK.
class MessagingSdk : public PlatformService<MessagingSdk> {
public:
    using OnResult = std::function<void(bool success)>;

    static std::unique_ptr<MessagingSdk> CreateNative();

    virtual void SetTokenRegistrationOnInit(bool enabled) = 0;
    virtual void SetMessageHandler(std::function<void(CloudMessage)> onMessage) = 0;
    virtual void RequestPermission() = 0;
    virtual void Subscribe(const std::string& topic, OnResult onResult) = 0;
    virtual void Unsubscribe(const std::string& topic, OnResult onResult) = 0;
};

}  // namespace Zeb::Platform
