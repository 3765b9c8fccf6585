#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/system/DateTime.h"
#include "platform/PlatformService.h"

namespace Zeb::Platform {

/// Whom an ad should suit.
struct AdRequest {
    std::vector<std::string> testDevices;
    std::vector<std::string> keywords;
    /// 0 not given, 1 male, 2 female.
    int gender = 0;
    std::optional<Engine::DateTime> birthday;
    std::map<std::string, std::string> extras;
    bool isChildDirected = false;
};

/// Only a rewarded video sends Started and Rewarded, and its reward comes before its close.
enum class AdEvent { Loaded, FailedToLoad, Opening, Started, Rewarded, Closed, LeavingApplication };

/// Called on a thread of the network's, in the order of the events. `message` says why a load failed.
using AdListener = std::function<void(AdEvent event, const std::string& message)>;

/// Density-independent units; a negative length leaves the choice to the network.
struct BannerSize {
    int width = 0;
    int height = 0;
};

enum class BannerAnchor { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// A banner's top left corner, in density-independent units from the screen's.
struct BannerPoint {
    int x = 0;
    int y = 0;

    bool operator==(const BannerPoint&) const = default;
};

using BannerPlace = std::variant<BannerAnchor, BannerPoint>;

/// A banner over the game. Destroying it takes it off the screen.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetPosition(BannerPlace place) = 0;
    virtual float GetWidthInPixels() const = 0;
    virtual float GetHeightInPixels() const = 0;
};

/// An interstitial or a rewarded video. It can be loaded again after each show, and pauses the game while it shows.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual void LoadAd(const AdRequest& request, const std::string& unitId) = 0;
    /// Loaded, and not yet shown.
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

/// What the game asks of the ad network. Called on the main thread.
class AdNetwork : public PlatformService<AdNetwork> {
public:
    static std::unique_ptr<AdNetwork> CreateNative();

    /// `onComplete` is called on a thread of the network's.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual std::unique_ptr<BannerView> CreateBannerView(const std::string& unitId, BannerSize size, BannerPlace place,
                                                         AdListener listener) = 0;
    virtual std::unique_ptr<FullScreenAd> CreateInterstitial(AdListener listener) = 0;
    /// The network has a single rewarded video for all unit ids, so take it once.
    virtual std::unique_ptr<FullScreenAd> TakeRewardedVideo(AdListener listener) = 0;
};

}  // namespace Zeb::Platform
