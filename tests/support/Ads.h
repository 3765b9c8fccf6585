#pragma once

#include "platform/desktop/ads/SampleAdCard.h"
#include "platform/desktop/ads/SampleAdNetwork.h"
#include "support/Testing.h"

// The desktop's sample ad network, as a player meets it.

namespace Zeb::Testing {

using AdSupply = Platform::SampleAdNetwork::Supply;

enum class Watch { ToTheEnd, NotAtAll };

/// Brings up the ad layer without the game, once the tables are loaded, and starts its loading.
void StartAds();
/// Plays until a rewarded video can be shown. Throws when none comes.
void AwaitVideo();
void SetAdSupply(AdSupply supply);

/// The full-screen ad that is showing, or null.
Platform::SampleAdCard* AdOnScreen();
/// Waits for a full-screen ad, taps its close button, and plays until the game has had the result. False when no ad
/// comes, or the tap does not close it.
[[nodiscard]] bool CloseAd(Watch watch);

}  // namespace Zeb::Testing
