/*
 * Keeps the load state, the three listener lists and the bind count for native ad sources, while
 * derived classes do the loading and report each part as it arrives.
 */
#include "ads/toolkit/NativeAdHandler.h"

#include "engine/widgets/RectTransform.h"
#include "ui/panels/UIMgr.h"

namespace Zeb {

void NativeAdHandler::LoadAd() {
    CleanCurrentAD();
    // Set before LoadAdInner, so that a source reporting its text at once ends up Loaded and is
    // not put back to Loading.
    m_AdState = AdState::Loading;
    LoadAdInner();
}

void NativeAdHandler::Bind(const Listener& onText, const Listener& onIcon, const Listener& onCover) {
    ++m_RefCount;
    On_AdTextLoadFinish += onText;
    On_AdIconLoadFinish += onIcon;
    On_AdCoverImageLoadFinsh += onCover;
}

void NativeAdHandler::UnBind(const Listener& onText, const Listener& onIcon, const Listener& onCover) {
    --m_RefCount;
    On_AdTextLoadFinish -= onText;
    On_AdIconLoadFinish -= onIcon;
    On_AdCoverImageLoadFinsh -= onCover;
}

void NativeAdHandler::ReportTextLoaded() {
    // The state changes first, because listeners may read it.
    m_AdState = AdState::Loaded;
    On_AdTextLoadFinish(*this);
}

void NativeAdHandlerPanel::Open() {
    if (adRoot) return;
    SceneObject* canvas = UIMgr::S()->uiRoot()->panelRoot()->object().parent();
    adRoot = &SceneObject::Create<RectTransform>("NativeAdHandler", canvas).transform();
}

}  // namespace Zeb
