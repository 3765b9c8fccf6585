#pragma once

#include <string>

#include "ads/slots/AdInterface.h"
#include "engine/widgets/RectTransform.h"

namespace Zeb {

/// Centres a placement's banner on its own widget, and gives the widget the banner's size.
class AdBannerView final : public Widget, public IAdInterfaceEventListener {
public:
    static void Describe(Fields<AdBannerView>& fields);

    // Between screen pixels, density-independent units and the UI's world space.
    static float DP2Pixel(float dp);
    static float Pixel2DP(float pixels);
    static Vec3 Position2ScreenPosition(Vec3 position);
    static Vec3 ScreenPosition2Position(Vec3 screenPosition);
    static void DeleteZPosition(Transform& target);

    /// An empty name stands for the view's own placement.
    void ShowAd(const std::string& placementName = {});
    void HideAd();
    void BindAdInterface(const std::string& placementName);

    std::string adPlacementID() const override { return m_AdPlacementName; }
    AdSize adSize() const { return m_AdSize; }
    void setAdSize(AdSize size) { m_AdSize = size; }
    /// The banner's top left corner, in density-independent units from the screen's.
    Vec2 GetBannerDPPosition() const;
    void SyncViewSize();
    void SyncAdPosition() const;

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { HideAd(); }
    void OnDestroy() override { Unbind(); }
    void OnAdLoadEvent() override;

    void Unbind();

    std::string m_AdPlacementName;
    bool m_IsDynamicPosition = false;
    AdSize m_AdSize = AdSize::MediumRectangle;
    bool m_AutoShowOnEnable = true;
    Handle<RectTransform> m_CenterRoot;
    bool m_IsShowingAd = false;
    AdInterface* m_AdInterface = nullptr;
};

}  // namespace Zeb
