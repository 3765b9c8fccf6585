/*
 * Ties a widget to the banner slot of a placement: the widget's position decides where the banner
 * goes, and the banner's size decides how large the widget is. ShowAd binds the slot, asks AdsMgr
 * to show the banner and then resizes the widget; a loaded ad resizes it again. Positions pass
 * from world space to screen pixels to density-independent units. The slot is held by a plain
 * pointer and has this view as its listener, so the view unbinds when it is destroyed.
 */
#include "ads/banners/AdBannerView.h"

#include "ads/AdsMgr.h"
#include "core/toolkit/ResolutionHelper.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tables/service/TDAdPlacementTable.h"
#include "ui/panels/UIMgr.h"

namespace Zeb {

void AdBannerView::Describe(Fields<AdBannerView>& fields) {
    fields.Add("m_AdPlacementName", &AdBannerView::m_AdPlacementName);
    fields.Add("m_IsDynamicPosition", &AdBannerView::m_IsDynamicPosition);
    fields.Add("m_AdSize", &AdBannerView::m_AdSize);
    fields.Add("m_AutoShowOnEnable", &AdBannerView::m_AutoShowOnEnable);
    fields.Add("m_CenterRoot", &AdBannerView::m_CenterRoot);
}

float AdBannerView::DP2Pixel(float dp) {
    return ResolutionHelper::S()->DP2Pixel(dp);
}

float AdBannerView::Pixel2DP(float pixels) {
    return ResolutionHelper::S()->Pixel2DP(pixels);
}

Vec3 AdBannerView::Position2ScreenPosition(Vec3 position) {
    return UIMgr::S()->uiRoot()->uiCamera()->WorldToScreenPoint(position);
}

Vec3 AdBannerView::ScreenPosition2Position(Vec3 screenPosition) {
    return UIMgr::S()->uiRoot()->uiCamera()->ScreenToWorldPoint(screenPosition);
}

void AdBannerView::DeleteZPosition(Transform& target) {
    target.SetLocalPosition({Vec2(target.localPosition()), 0});
}

void AdBannerView::OnEnable() {
    if (m_AutoShowOnEnable) ShowAd();
}

// A banner does not follow the widget by itself, so a view that moves has to send its position in
// each frame.
void AdBannerView::Update() {
    if (m_IsDynamicPosition) SyncAdPosition();
}

void AdBannerView::OnAdLoadEvent() {
    if (m_IsShowingAd) SyncViewSize();
}

void AdBannerView::ShowAd(const std::string& placementName) {
    const std::string name = placementName.empty() ? m_AdPlacementName : placementName;
    // The old banner is hidden before binding, because HideAd acts on the bound slot, which
    // BindAdInterface is about to replace. It also clears the showing flag, without which the new
    // placement would be taken as shown already.
    if (name != m_AdPlacementName) HideAd();
    BindAdInterface(name);
    // The exchange runs only with a slot bound, so a failed lookup leaves the flag false and a
    // later call can try again. A repeated call for a shown placement ends here.
    if (!m_AdInterface || std::exchange(m_IsShowingAd, true)) return;
    // The conversion to whole units drops the fraction.
    const glm::ivec2 corner(GetBannerDPPosition());
    AdsMgr::S()->ShowBannerAd(m_AdPlacementName, m_AdSize, AdPosition::CustomDefine, corner.x, corner.y);
    SyncViewSize();
}

void AdBannerView::HideAd() {
    if (m_AdInterface) m_AdInterface->HideAd();
    m_IsShowingAd = false;
}

void AdBannerView::BindAdInterface(const std::string& placementName) {
    // The same name is looked up again as long as no slot was found for it.
    if (m_AdInterface && placementName == m_AdPlacementName) return;
    Unbind();
    m_AdPlacementName = placementName;
    if (placementName.empty()) return;
    const auto row = TDAdPlacementTable::GetData(placementName);
    // An unknown placement leaves the view without a slot, and showing, hiding and moving then
    // have no effect on any banner.
    m_AdInterface = row ? AdsMgr::S()->GetAdInterface(row->adInterface0) : nullptr;
    if (m_AdInterface) m_AdInterface->setAdEventListener(this);
}

void AdBannerView::Unbind() {
    // The slot must let go of this view before the pointer to it is lost, or it could call a view
    // that no longer exists.
    if (m_AdInterface) std::exchange(m_AdInterface, nullptr)->RemoveListener(*this);
}

Vec2 AdBannerView::GetBannerDPPosition() const {
    const Vec3 center = Position2ScreenPosition(m_CenterRoot ? m_CenterRoot->position() : transform().position());
    // Screen points count up from the bottom, while the banner's position counts down from the
    // top, so y is turned over. A banner of 300 by 250 centred at (200, 400) from the top left
    // gets its corner at (50, 275).
    const Vec2 fromTopLeft(Pixel2DP(center.x), Pixel2DP(Screen::size().y - center.y));
    return fromTopLeft - Vec2(m_AdSize.width(), m_AdSize.height()) / 2.0F;
}

void AdBannerView::SyncViewSize() {
    const Vec2 halfSize(m_AdSize.width() / 2, m_AdSize.height() / 2);
    const Vec3 center = Position2ScreenPosition(transform().position());
    // The corner lies up and to the left of the centre, which in screen points means a smaller x
    // and a larger y.
    const Vec3 corner = ScreenPosition2Position(center + Vec3(-DP2Pixel(halfSize.x), DP2Pixel(halfSize.y), 0));
    // In local space the corner's distance from the widget's origin is half the size, whatever
    // scale the parents have. A local corner of (-150, 125) gives 300 by 250. The fourth component
    // of 1 makes the matrix apply its translation too.
    rectTransform().SetSize(2.0F * glm::abs(Vec2(transform().worldToLocal() * Vec4(corner, 1))));
}

void AdBannerView::SyncAdPosition() const {
    if (!m_IsShowingAd || !m_AdInterface) return;
    const glm::ivec2 corner(GetBannerDPPosition());
    AdsMgr::S()->SetBannerPosition(m_AdPlacementName, AdPosition::CustomDefine, corner.x, corner.y);
}

}  // namespace Zeb
