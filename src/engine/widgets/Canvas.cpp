/*
 * Fits the outermost canvases to their view and turns the graphics on them into draw items. An
 * outermost canvas sizes, places and scales its own rectangle in FitToScreen, which runs on
 * enabling, on a change of camera, in LateUpdate and once more in Submit. A canvas inside another
 * leaves both jobs to the outermost one, which gathers the whole tree through
 * PlacedGraphic::AllOn. The list behind Roots is shared by all canvases and kept up by OnEnable
 * and OnDisable.
 */
#include "engine/widgets/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/system/EngineLog.h"
#include "engine/system/Immortal.h"
#include "engine/widgets/PlacedGraphic.h"
#include "engine/widgets/graphics/Graphic.h"

namespace Zeb::Engine {
namespace {

std::vector<Canvas*>& EnabledCanvases() {
    return Immortal<std::vector<Canvas*>>();
}

void SubmitGraphic(const PlacedGraphic& placed, DrawList& list) {
    Graphic& graphic = *placed.graphic;
    if (placed.alpha * graphic.alpha() <= 0) return;
    if (list.camera() && !list.Shows(placed.canvas->object().layer())) return;

    DrawItem item = graphic.Draw(placed.alpha);
    // The squeeze is given in world space, so it multiplies from the left and acts after the
    // graphic's own transform.
    if (placed.squeeze) item.transform = *placed.squeeze * item.transform;
    item.sortingOrder = placed.sortingOrder;
    item.clip = placed.clip;
    // Letters and modified meshes may reach beyond the rectangle, so it is the triangles that are tested.
    if (!item.vertices.empty() && list.Sees(BoundsOf(item.vertices), item.transform)) list.Add(item);
}

}  // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("camera", &Canvas::m_Camera);
    fields.Add("referenceSize", &Canvas::m_ReferenceSize);
    fields.Add("planeDistance", &Canvas::m_PlaneDistance);
    fields.Add("overrideSorting", &Canvas::m_OverrideSorting);
    fields.Add("sortingOrder", &Canvas::m_SortingOrder);
}

std::vector<Canvas*> Canvas::Roots() {
    std::vector<Canvas*> roots = EnabledCanvases();
    std::erase_if(roots, [](const Canvas* canvas) { return !canvas->isRoot(); });
    return roots;
}

const Canvas* Canvas::outer() const {
    const SceneObject* above = object().parent();
    return above ? above->GetComponentInParent<Canvas>() : nullptr;
}

const Canvas& Canvas::root() const {
    const Canvas* around = outer();
    return around ? around->root() : *this;
}

Camera* Canvas::camera() const {
    return root().m_Camera;
}

void Canvas::SetCamera(Camera* camera) {
    m_Camera = camera;
    FitToScreen();
}

float Canvas::scaleFactor() const {
    const Canvas& outermost = root();
    const Vec2 pixels = outermost.m_Camera ? outermost.m_Camera->pixelSize() : Screen::size();
    // With 1080 by 2400 pixels and a reference of 720 by 1280 the factors are 1.5 and 1.875. The
    // smaller wins, so the layout becomes 720 by 1600 and the spare room goes to the height.
    const Vec2 factors = pixels / outermost.m_ReferenceSize;
    return std::min(factors.x, factors.y);
}

int Canvas::sortingOrder() const {
    const Canvas* around = m_OverrideSorting ? nullptr : outer();
    return around ? around->sortingOrder() : m_SortingOrder;
}

void Canvas::OnEnable() {
    EnabledCanvases().push_back(this);
    SetShown(true);
    FitToScreen();
}

void Canvas::OnDisable() {
    std::erase(EnabledCanvases(), this);
    SetShown(false);
}

void Canvas::LateUpdate() {
    FitToScreen();
}

void Canvas::FitToScreen() {
    if (outer()) return;
    const Vec2 pixels = m_Camera ? m_Camera->pixelSize() : Screen::size();
    const auto inWorld = [&](Vec2 viewport) {
        return m_Camera ? m_Camera->ViewportToWorldPoint({viewport, m_PlaneDistance}) : Vec3(viewport * pixels, 0);
    };
    const Vec2 size = pixels / scaleFactor();
    const Vec3 center = inWorld(Vec2(0.5F));
    // From the center to the top edge is half the view's height, so this is world units per layout
    // unit. Without a camera, 2400 pixels over a layout height of 1600 give 2 * 1200 / 1600 = 1.5.
    const Vec3 scale(2 * glm::distance(center, inWorld({0.5F, 1})) / size.y);

    // Touching the transform would put every widget's placement out of date.
    const Pose pose{size, center, scale, m_Camera ? m_Camera->transform().rotation() : NO_ROTATION};
    if (std::exchange(m_Fitted, pose) == pose) return;
    RectTransform& widget = rectTransform();
    // Anchors and pivot go before the position, because under a parent widget localPosition() adds
    // an origin that is computed from them.
    widget.SetAnchors(Vec2(0.5F));
    widget.SetPivot(Vec2(0.5F));
    widget.SetSizeDelta(size);
    widget.SetPosition(center);
    widget.SetRotation(pose.rotation);
    // Dividing by the parent's world scale cancels it, so that the canvas ends up at the intended
    // scale in the world.
    widget.SetLocalScale(widget.parent() ? scale / widget.parent()->worldScale() : scale);
}

void Canvas::Submit(DrawList& list) {
    // Null matches null here: a canvas without a camera draws only into the list that has none.
    if (outer() || list.camera() != m_Camera.get()) return;
    // The window may have changed its size since the frame's updates.
    FitToScreen();
    for (const PlacedGraphic& placed : PlacedGraphic::AllOn(*this)) Guarded([&] { SubmitGraphic(placed, list); });
}

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::m_Alpha);
    fields.Add("interactable", &CanvasGroup::m_Interactable);
    fields.Add("blocksRaycasts", &CanvasGroup::m_BlocksRaycasts);
}

}  // namespace Zeb::Engine
