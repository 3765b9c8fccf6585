/*
 * Two parts of a highlight: a panel that passes its canvas's sorting order to a listener, and a
 * component that describes a target's rectangle to a material. The component measures the target
 * through the UI camera in each Update, so the hole follows a widget that moves. The limits of an
 * enclosing scroll view are kept from one frame to the next, and setTarget marks them for a new
 * look.
 */
#include "tutorial/overlays/HighlightMaskPanel.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Image.h"
#include "ui/layout/RectTransformHelper.h"
#include "ui/panels/UIMgr.h"

namespace Zeb {
namespace {

/// A little short of half, so that the hole's edge falls just inside the widget's.
constexpr float HALF_SIZE = 0.49F;

}  // namespace

void HighlightMaskPanel::OnPanelOpen(const EventArgs& args) {
    AbstractPanel::OnPanelOpen(args);
    if (!args.empty()) m_OnSortingLayerUpdateListener = args.GetOr<Run<int>>(0, nullptr);
    // Reports at once, so that the listener has an order without waiting for the next sorting
    // update.
    OnSortingLayerUpdate();
}

void HighlightMaskPanel::OnSortingLayerUpdate() {
    const Canvas* canvas = GetComponent<Canvas>();
    if (m_OnSortingLayerUpdateListener && canvas) m_OnSortingLayerUpdateListener(canvas->sortingOrder());
}

void GuideHighlightMask::Describe(Fields<GuideHighlightMask>& fields) {
    fields.Add("m_Shape", &GuideHighlightMask::m_Shape);
    fields.Add("m_Target", &GuideHighlightMask::m_Target);
    fields.Add("m_Material", &GuideHighlightMask::m_Material);
    fields.Add("m_RawImage", &GuideHighlightMask::m_RawImage);
    fields.Add("m_RadiumRadio", &GuideHighlightMask::m_RadiumRadio);
}

void GuideHighlightMask::setTarget(RectTransform* target) {
    m_Target = target;
    m_IsDirty = true;
}

void GuideHighlightMask::Awake() {
    // Height over width of the view: an aspect of 1.6 gives 0.625. Without a UI root it stays 1.
    if (UIMgr::Existing() && UIMgr::S()->uiRoot()) m_Radio = 1 / UIMgr::S()->uiCamera().aspect();
    if (!m_RawImage) m_RawImage = GetComponent<RawImage>();
    if (!m_RawImage) return;
    m_RawImage->SetMaterial(m_Material);
    // Black, but only as deep as the template has it: the game stays in sight under the mask.
    m_RawImage->SetColor(Color(0, 0, 0, m_RawImage->color().a));
}

Vec4 GuideHighlightMask::ViewportRect(const RectTransform& widget) {
    const auto [low, high] = RectTransformHelper::GetRectTransformViewPort(widget);
    return {low.x, low.y, high.x, high.y};
}

void GuideHighlightMask::Update() {
    if (!m_Target || !m_Material) return;
    if (m_IsDirty) {
        // The search begins at the parent, so a target that is itself a scroll view is not limited
        // by its own rectangle.
        const SceneObject* parent = m_Target->object().parent();
        const ScrollView* view = parent ? parent->GetComponentInParent<ScrollView>() : nullptr;
        m_NeedCheckEdge = view != nullptr;
        if (view) m_Edge = ViewportRect(view->rectTransform());
        m_IsDirty = false;
    }
    const Vec4 rect = ViewportRect(*m_Target);
    // Half extents in viewport units: a widget from x 0.2 to 0.6 has its centre at 0.4 and a width
    // of 0.4 * 0.49 = 0.196.
    const float width = (rect.z - rect.x) * HALF_SIZE;
    const float height = (rect.w - rect.y) * HALF_SIZE;
    m_Material->SetFloat("_CenterX", (rect.x + rect.z) * 0.5F);
    m_Material->SetFloat("_CenterY", (rect.y + rect.w) * 0.5F);
    m_Material->SetFloat("_Width", width);
    m_Material->SetFloat("_Height", height);
    m_Material->SetFloat("_Radio", m_Radio);
    m_Material->SetFloat("_Shape", static_cast<float>(m_Shape));
    // The shorter half side sets the scale: half extents of 0.2 and 0.1 with a ratio of 0.5 give
    // 0.05. Other shapes leave the material's value as it is.
    if (m_Shape == Shape::CircleSquare) m_Material->SetFloat("_Radium", std::min(width, height) * m_RadiumRadio);
    // The sign carries the flag, and _Edge is only written when it is positive.
    m_Material->SetFloat("_CheckEdge", m_NeedCheckEdge ? 1 : -1);
    if (m_NeedCheckEdge) m_Material->SetVector("_Edge", m_Edge);
}

}  // namespace Zeb
