/*
 * Runs the ad layer on the sample network and plays its ads as a player would. StartAds comes
 * first, AwaitVideo then runs the game until the reward slot is ready, and CloseAd handles the ad
 * once it shows.
 */
#include "support/Ads.h"

#include "ads/AdsMgr.h"
#include "engine/scene/Scene.h"
#include "support/Panels.h"
#include "support/Touch.h"

namespace Zeb::Testing {

void StartAds() {
    AdsMgr::S()->Init();
    AdsMgr::S()->InitAllAdData();
    AdsMgr::S()->PreloadAllAd();
}

void AwaitVideo() {
    const AdInterface* slot = AdsMgr::S()->GetAdInterface(Define::REWARD_SLOT);
    if (!slot || !RunUntil([slot] { return slot->isAdStateReady(); })) throw std::runtime_error("No video loaded");
}

void SetAdSupply(AdSupply supply) {
    dynamic_cast<Platform::SampleAdNetwork&>(Platform::AdNetwork::Current()).SetSupply(supply);
}

Platform::SampleAdCard* AdOnScreen() {
    return Scene::FindComponent<Platform::SampleAdCard>();
}

bool CloseAd(Watch watch) {
    // The close crosses to the main thread, the display ends, and a frame later it closes and calls back.
    constexpr int FRAMES_TO_RESULT = 3;
    if (!RunUntil([] { return AdOnScreen() != nullptr; })) return false;
    // A handle rather than a pointer, because the card can be destroyed while frames run; it then
    // tests false.
    const Handle<Platform::SampleAdCard> card = AdOnScreen();
    if (watch == Watch::ToTheEnd && !RunUntil([&card] { return !card || card->hasEnded(); })) return false;
    if (!card) return false;
    Tap(FieldObject(*card, "m_CloseButton"));
    // A card that outlives the tap was not closed, so there is no result to wait for.
    if (card) return false;
    RunFrames(FRAMES_TO_RESULT);
    return true;
}

}  // namespace Zeb::Testing
