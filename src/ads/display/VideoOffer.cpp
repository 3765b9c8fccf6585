/*
 * Offers a rewarded video: it checks the reward slot, leaves the showing to AdDisplayer and turns
 * the two result flags into one of two callbacks.
 */
#include "ads/display/VideoOffer.h"

#include "ads/AdsMgr.h"
#include "ads/display/AdDisplayer.h"
#include "tables/language/TDLanguageTable.h"
#include "ui/toast/FloatMessage.h"

namespace Zeb {
namespace {

/// In the player's language, where the language table has the text.
void Toast(std::string_view text) {
    std::string shown;
    if (!TDLanguageTable::TryGet(text, shown)) shown = text;
    FloatMessage::S()->ShowMsg(std::move(shown));
}

}  // namespace

bool IsAdReady(std::string_view slotName) {
    const AdInterface* slot = AdsMgr::S()->GetAdInterface(slotName);
    return slot && slot->isAdReady();
}

bool OfferVideo(std::string_view tag, std::string_view refusal, const Run<>& onReward, const Run<>& onRefused) {
    if (!IsAdReady(Define::REWARD_SLOT)) {
        Toast("AD Is Not Ready");
        return false;
    }
    // The callback runs after this function has returned, so it owns copies; a captured
    // string_view could outlive its text.
    const auto onResult = [text = std::string(refusal), onReward, onRefused](bool shown, bool rewarded, const auto&) {
        // Both flags count: a video that was shown but closed early gives shown without rewarded,
        // and so the refusal.
        if (shown && rewarded) {
            onReward();
        } else {
            Toast(text);
            onRefused();
        }
    };
    AdDisplayer::Builder().SetPlacementID(Define::AD_BONUS_REWARD).SetOnAdShowResultCallback(onResult).Show(tag);
    return true;
}

}  // namespace Zeb
