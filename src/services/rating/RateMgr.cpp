/*
 * Decides when to ask for a rating and leaves the how to a platform handler. The flag that the
 * player has rated lives in the preferences and holds back OpenPanelUnlessRated, but not
 * RequestReview or its counted form.
 */
#include "services/rating/RateMgr.h"

#include "core/log/Log.h"
#include "engine/system/Preferences.h"
#include "services/config/SDKConfig.h"
#include "services/social/SocialMgr.h"
#include "ui/panels/UIMgr.h"

namespace Zeb {
namespace {

constexpr std::string_view HAS_RATE_KEY = "HasRate";

}  // namespace

void RateHandler_Android::RequestReview() {
    UIMgr::S()->OpenTopPanel(EngineUI::RatePanel);
}

void RateHandler_Android::OpenRatingPage() {
    SocialMgr::S()->OpenMarketRatePage();
}

void RateHandler_Editor::OpenRatingPage() {
    Log::i("No rating page for editor.");
}

bool RateMgr::HasRated() {
    return Preferences::GetInt(HAS_RATE_KEY) == 1;
}

void RateMgr::RecordRated() {
    Preferences::SetInt(HAS_RATE_KEY, 1);
}

void RateMgr::OpenPanelUnlessRated() {
    if (!HasRated()) UIMgr::S()->OpenPanel(EngineUI::RatePanel);
}

bool RateMgr::RequestReviewCount(int frequency) {
    ++m_RateCount;
    // With a frequency of 3, requests 3, 6 and 9 ask. Zero is tested first because a remainder by
    // zero is undefined; the request has been counted all the same.
    const bool isDue = frequency != 0 && m_RateCount % frequency == 0;
    if (isDue) RequestReview();
    return isDue;
}

const std::string& RateMgr::iOS_App_ID() {
    return SDKConfig::Effective().iosAppID;
}

const std::string& RateMgr::Android_App_ID() {
    return SDKConfig::Effective().bundleIDAndroid;
}

}  // namespace Zeb
