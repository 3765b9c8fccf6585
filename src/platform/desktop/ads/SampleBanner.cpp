/*
 * Shows a sample banner as an engine canvas that exists only while the banner is visible. Showing
 * instantiates a template and lays it out, and hiding destroys it, while size and place stay in
 * the object. Lengths in units of 1/160 inch become pixels by the screen's dpi, then layout units
 * by the canvas scale.
 */
#include "platform/desktop/ads/SampleBanner.h"

#include "engine/assets/Assets.h"
#include "engine/render/Screen.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Canvas.h"

namespace Zeb::Platform {

using namespace Engine;

namespace {

constexpr int DEFAULT_HEIGHT = 50;

float PixelsPerUnit() {
    constexpr float UNITS_PER_INCH = 160;
    return Screen::dpi() / UNITS_PER_INCH;
}

// The same share serves as anchor and pivot, so {1, 1} puts the frame's own top right corner on
// the screen's.
Vec2 ShareOfScreen(BannerAnchor anchor) {
    switch (anchor) {
        case BannerAnchor::Top: return {0.5F, 1};
        case BannerAnchor::Bottom: return {0.5F, 0};
        case BannerAnchor::TopLeft: return {0, 1};
        case BannerAnchor::TopRight: return {1, 1};
        case BannerAnchor::BottomLeft: return {0, 0};
        case BannerAnchor::BottomRight: return {1, 0};
        case BannerAnchor::Center: break;
    }
    return {0.5F, 0.5F};
}

}  // namespace

void SampleBanner::SetVisible(bool visible) {
    if (!visible) {
        Destroy(std::exchange(m_Canvas, nullptr).get());
    } else if (const auto original = m_Canvas ? nullptr : Assets::Load<Template>("SampleAds/Banner")) {
        m_Canvas = &Instantiate(*original);
        m_Canvas->KeepAcrossScenes();
        LayOut();
    }
}

void SampleBanner::MoveTo(BannerPlace place) {
    // A move while hidden is only stored; the next SetVisible(true) applies it through LayOut.
    if (std::exchange(m_Place, place) != place && m_Canvas) LayOut();
}

Vec2 SampleBanner::sizeInPixels() const {
    // A negative width means the whole screen. At 320 dpi a unit is 2 pixels, so 320 by 50 units
    // give 640 by 100.
    return {m_Size.width < 0 ? Screen::size().x : static_cast<float>(m_Size.width) * PixelsPerUnit(),
            static_cast<float>(m_Size.height < 0 ? DEFAULT_HEIGHT : m_Size.height) * PixelsPerUnit()};
}

void SampleBanner::LayOut() const {
    const float pixelsPerLayoutUnit = m_Canvas->GetComponent<Canvas>()->scaleFactor();
    const auto* point = std::get_if<BannerPoint>(&m_Place);
    const Vec2 anchor = ShareOfScreen(point ? BannerAnchor::TopLeft : std::get<BannerAnchor>(m_Place));
    // A point counts down from the top left corner while layout y grows upwards, hence the minus.
    const Vec2 offset = point ? Vec2(point->x, -point->y) * PixelsPerUnit() : Vec2(0);

    RectTransform& frame = *RectTransform::Of(m_Canvas->Find("Frame"));
    frame.SetAnchors(anchor);
    frame.SetPivot(anchor);
    frame.SetAnchoredPosition(offset / pixelsPerLayoutUnit);
    frame.SetSize(sizeInPixels() / pixelsPerLayoutUnit);
}

}  // namespace Zeb::Platform
