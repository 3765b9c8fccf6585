#pragma once

#include <string_view>

#include "ads/AdDefine.h"
#include "core/Run.h"

namespace Zeb {

/// What a player is told who closes a video before its end.
inline constexpr std::string_view FINISH_THE_VIDEO = "Please Finish The Video";
inline constexpr std::string_view FINISH_WATCHING_THE_VIDEO = "Please Finished Watch the Video!!!";

/// Whether the slot exists and can show an ad now. Each question is reported to analytics.
bool IsAdReady(std::string_view slotName);

/// Shows a rewarded video, and then either calls `onReward`, or toasts `refusal` and calls `onRefused`. When no video
/// is ready it toasts "AD Is Not Ready", calls neither and returns false. `tag` names the offer for analytics.
bool OfferVideo(std::string_view tag, std::string_view refusal, const Run<>& onReward, const Run<>& onRefused = {});

}  // namespace Zeb
