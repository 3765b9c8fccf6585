/*
 * Answers that no video is ready, and accepts an offer without running its reward.
 */
#include "gameplay/OfferVideo.h"

namespace Zeb {

bool IsVideoReady() {
    return false;
}

void OfferVideo(std::string_view, std::string_view, Run<>) {}

}  // namespace Zeb
