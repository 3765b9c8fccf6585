#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The names of the analytics events and parameters. Reports are built on these texts and positions: never change one.
namespace Zeb::DataAnalysisDefine {

// Levels
inline constexpr std::string_view EVENTID_STARTLEVEL = "Event_StartLevel";
inline constexpr std::string_view EVENTID_OVERLEVEL = "Event_OverLevel";
inline constexpr std::string_view EVENTID_DYING = "Event_Dying";
inline constexpr std::string_view EVENTID_REVIVE = "Event_ReviveLevel";
inline constexpr std::string_view LEVELID_BEGIN = "Level_Begin";
inline constexpr std::string_view LEVELID_OVER = "Level_Over";
inline constexpr std::string_view LEVELID_SCORE = "Level_Score";
inline constexpr std::string_view CHALLENGE_LEVENT = "Level_Challenge";

// Sharing and the store
inline constexpr std::string_view SHARE_POSTCARD = "Share2Social";
inline constexpr std::string_view CROSS_EXT = "CrossExt";
inline constexpr std::string_view OPEN_MARKET = "OpenMarketRatePage";

// Ad displays
inline constexpr std::string_view SHOW_INTERSTITIAL = "ShowInterstitial";
inline constexpr std::string_view SHOW_REWARD_VIDEO = "ShowRewardedVideo";
inline constexpr std::string_view REWARD_VIDEO_STATE = "RewardVideoState";
inline constexpr std::string_view INTERSTITIAL_STATE = "InterstitialState";
inline constexpr std::string_view REWARD_VIDEO_IPU = "IPU_RewardVideo";
inline constexpr std::string_view INTERSTITIAL_IPU = "IPU_Interstitial";
inline constexpr std::string_view IMPRESSION_VIDEO = "Impression_Video";
inline constexpr std::string_view IMPRESSION_INTERSTITIAL = "Impression_Inter";
inline constexpr std::string_view AD_DISPLAY = "ShowAD";

// Panels
inline constexpr std::string_view PANEL_EVENT = "PanelEvent";
inline constexpr std::string_view SINGLE_PANEL_EVENT = "SinglePanelEvent";

// Launches and play time
inline constexpr std::string_view LOGIN_COUNT_INDAY = "Login_Count_InDay";
inline constexpr std::string_view LOGIN_OUTDAY = "Login_Count_OutDay";
inline constexpr std::string_view LOGIN_DAILY_COUNT = "Login_Daily_Count";
inline constexpr std::string_view LOGIN_DAILY_TIMES = "Login_Daily_Times";
inline constexpr std::string_view PLAY_TIME = "w_play_time";
inline constexpr std::string_view W_ENGAGEMENT = "w_engagement";

// Ad counters and states
inline constexpr std::string_view AD_SHOW_COUNT = "Ad_Show_Count";
inline constexpr std::string_view AD_REQUEST_PLATFORM_COUNT = "ad_request_count_placement";
inline constexpr std::string_view AD_FILL_PLATFORM_COUNT = "ad_fill_count_placement";
inline constexpr std::string_view AD_REQUEST_UNITID_COUNT = "ad_request_count_unitid";
inline constexpr std::string_view AD_FILL_UNITID_COUNT = "ad_fill_count_unitid";
inline constexpr std::string_view AD_SHOW_UNITID_COUNT = "ad_show_count_unitid";
inline constexpr std::string_view AD_GET_STATE_KEY = "ad_get_state_key";
inline constexpr std::string_view W_AD_TRIGGER = "w_ad_trigger";
inline constexpr std::string_view AD_IPU_KEY = "ad_ipu_key";

// Ad value events, and their parameters
inline constexpr std::string_view AF_AD_CLICK_TYPE = "type";
inline constexpr std::string_view AF_AD_REQUEST = "w_ad_request";
inline constexpr std::string_view AF_AD_FILL = "w_ad_fill";
inline constexpr std::string_view AF_AD_IMP = "w_ad_imp";
inline constexpr std::string_view AF_AD_SHOW = "w_ad_show";
inline constexpr std::string_view AF_AD_CLICK = "w_ad_click";
inline constexpr std::string_view AF_AD_CLOSE = "w_ad_close";
inline constexpr std::string_view AF_AD_REWARD = "w_ad_reward";
inline constexpr std::string_view AF_PID = "pid";
inline constexpr std::string_view AF_SDK_NAME = "sdk_name";
inline constexpr std::string_view AF_SDK_ECPM = "ecpm";
inline constexpr std::string_view AF_SDK_VALUE = "af_revenue";
inline constexpr std::string_view AD_SDK_ITEM_ID = "item_id";

// Others
inline constexpr std::string_view W_TOKEN_ACQUIRE = "w_token_acquire";
inline constexpr std::string_view W_RATE_STAR = "w_rate_star";
inline constexpr std::string_view W_OPEN_MARKET = "w_open_market_rate_page";
inline constexpr std::string_view W_GUIDE = "w_guide";

/// Ad events report a network by its position here.
inline constexpr std::string_view PLATFORMLIST[] = {
    "mopub",        "adx",      "admob",       "facebook", "applovin",  "max",    "reserved", "fyber",
    "ironsource",   "adcolony", "chartboost",  "vungle",   "displayio", "alt",    "senjoy",   "appnext",
    "bat",          "inmobi",   "inneractive", "csj",      "gdt",       "spread", "dspmob",   "wemob",
    "360",          "4399",     "baidu",       "mobvista", "oppo",      "vivo",   "xiaomi",   "creative",
    "duadplatform", "amazon",   "flurry",      "tapjoy",   "nend",      "unknown"};

/// The networks as an outside mediation SDK numbers them.
inline constexpr std::string_view WesdkPlatformList[] = {
    "unknown",  "adcolony",  "admob", "applovin", "chartboost", "facebook", "ironsource", "mopub",
    "reserved", "dspmob",    "fyber", "inmobi",   "vungle",     "adx",      "creative",   "duadplatform",
    "baidu",    "displayio", "csj",   "gdt",      "amazon",     "flurry",   "tapjoy",     "360",
    "xiaomi",   "4399",      "oppo",  "vivo",     "mobvista",   "nend"};

/// The position of a network in PLATFORMLIST, or -1. Case matters.
int PlatformIndexOf(std::string_view name);
/// From a position in WesdkPlatformList to one in PLATFORMLIST; that of "unknown" when there is none.
int GetPlatformIndexByWesdkIndex(int index);

/// What an ad view is worth, by the system language of its viewer.
struct CountryRatio {
    float ratio;
    std::vector<std::string> languages;
};
/// From the highest ratio down. A language may stand in several rows.
std::span<const CountryRatio> countryRatioDic();

}  // namespace Zeb::DataAnalysisDefine
