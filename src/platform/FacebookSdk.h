#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/PackedFormats.h"
#include "platform/PlatformService.h"
#include "platform/analytics/EventParams.h"

namespace Zeb::Platform {

/// Who is logged in, and what the game may do for them.
struct FacebookAccessToken {
    std::string userId;
    std::vector<std::string> permissions;
};

/// The end of a request. An empty error means it went through.
struct FacebookAnswer {
    std::string error;
};

/// A Graph API answer: a JSON text.
struct GraphAnswer {
    std::string error;
    std::string rawResult;
};

struct GraphPicture {
    std::string error;
    std::optional<Engine::ImageData> picture;
};

/// The Facebook SDK. Called on the main thread, and answers there.
class FacebookSdk : public PlatformService<FacebookSdk> {
public:
    template <class Answer>
    using Reply = std::function<void(const Answer&)>;

    static std::unique_ptr<FacebookSdk> CreateNative();

    virtual bool isInitialized() const = 0;
    /// `onComplete` may be empty.
    virtual void Init(std::function<void()> onComplete) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view event, float valueToSum, const EventParams& parameters) = 0;

    virtual bool isLoggedIn() const = 0;
    /// Nothing while nobody is logged in.
    virtual std::optional<FacebookAccessToken> currentAccessToken() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, Reply<FacebookAnswer> onEnd) = 0;
    virtual void LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                             Reply<FacebookAnswer> onEnd) = 0;
    virtual void LogOut() = 0;

    virtual void GraphGet(std::string_view path, Reply<GraphAnswer> onEnd) = 0;
    virtual void GraphPost(std::string_view path, const std::map<std::string, std::string>& form,
                           Reply<GraphAnswer> onEnd) = 0;
    virtual void GraphGetPicture(std::string_view path, Reply<GraphPicture> onEnd) = 0;

    struct LinkShare {
        std::string contentUrl, title, description, photoUrl;
    };
    struct FeedShare {
        std::string toId, link, linkName, caption, description, picture, mediaSource;
    };
    struct AppRequest {
        std::string message, title, data;
    };
    virtual void Share(const LinkShare& share, Reply<FacebookAnswer> onEnd) = 0;
    virtual void Share(const FeedShare& share, Reply<FacebookAnswer> onEnd) = 0;
    virtual void Request(const AppRequest& request, Reply<FacebookAnswer> onEnd) = 0;
};

}  // namespace Zeb::Platform
