#pragma once

#include <string_view>

#include "core/Run.h"

namespace Zeb {

// What the player is told after closing a video early.
inline constexpr std::string_view FINISH_THE_VIDEO = "Please Finish The Video";
inline constexpr std::string_view FINISH_WATCHING_THE_VIDEO = "Please Finished Watch the Video!!!";

/// Whether a rewarded video could be shown now.
bool IsVideoReady();

/// Shows a rewarded video, which analytics knows by `tag`, and calls `onReward` once the player has earned it.
/// Toasts that there is no video when none is ready, and `refusal` when it ends without its reward.
void OfferVideo(std::string_view tag, std::string_view refusal, Run<> onReward);

}  // namespace Zeb
