#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/system/Names.h"

namespace Zeb {

namespace Engine {
template <class T>
class Fields;
}

/// The numbers in the AdType column of the ad table.
namespace AdType {
inline constexpr int Banner = 0;
inline constexpr int Interstitial = 1;
inline constexpr int RewardedVideo = 2;
inline constexpr int NativeAD = 3;
inline constexpr int AppWall = 5;

constexpr bool IsFullScreen(int type) {
    return type == Interstitial || type == RewardedVideo || type == AppWall;
}
}  // namespace AdType

ZEB_ENUM(AdState, NONE, Loading, Loaded, Showing, Failed);

/// Where a banner sits; CustomDefine stands for an explicit x and y.
ZEB_ENUM(AdPosition, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center, CustomDefine = 100);

/// A banner's size in density-independent units.
class AdSize {
public:
    static const AdSize Banner, MediumRectangle, IABBanner, Leaderboard, WideSkyscraper, SmartBanner;

    static void Describe(Fields<AdSize>& fields);

    constexpr AdSize() = default;
    constexpr AdSize(int width, int height) : m_Width(width), m_Height(height) {}

    int width() const { return m_Width; }
    int height() const { return m_Height; }

private:
    int m_Width = 0;
    int m_Height = 0;
};

inline constexpr AdSize AdSize::Banner{320, 50};
inline constexpr AdSize AdSize::MediumRectangle{300, 250};
inline constexpr AdSize AdSize::IABBanner{468, 60};
inline constexpr AdSize AdSize::Leaderboard{728, 90};
inline constexpr AdSize AdSize::WideSkyscraper{120, 600};
inline constexpr AdSize AdSize::SmartBanner{-1, -2};

/// The game's placements and slots, as the ad tables name them.
namespace Define {
inline constexpr std::string_view AD_BONUS_REWARD = "BounsReward";
inline constexpr std::string_view AD_HOME_BANNER = "MainBanner";
inline constexpr std::string_view AD_MAIN_NATIVE = "MainNative";
inline constexpr std::string_view AD_MAIN_INTER = "MainInter";

inline constexpr std::string_view REWARD_SLOT = "Reward0";
inline constexpr std::string_view INTER_SLOT = "Inter0";
}  // namespace Define

/// An ad unit described outside the ad table.
struct AdsUnitConfig {
    std::string Id;
    int AdType = 0;
    std::string AdInterface;
    std::string AdPlatform;
    int Ecpm = 0;
    std::string UnitIDAndroid;
    std::string UnitIDIos;
};

}  // namespace Zeb
