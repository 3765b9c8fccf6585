/*
 * Computes a widget's rectangle from its anchors, pivot and size delta, and expands the short form
 * that templates use into those fields. Sizes and origins are worked out from the parent's
 * rectangle on demand: size() asks anchorSpan(), which may ask the parent for its rect(), and so
 * on up the tree. The base class holds the anchored position, to which localPosition() adds the
 * anchors' origin. Screen points are mapped through the camera of the outermost canvas.
 */
#include "engine/widgets/RectTransform.h"

#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"

namespace Zeb::Engine {
namespace {

/// Removes a member and gives its value. Null counts as absent, so that an override can take an edge away.
template <class T>
std::optional<T> Take(Json& fields, std::string_view name) {
    const Json* member = fields.Find(name);
    const auto value = member ? FromJson<std::optional<T>>(*member) : std::nullopt;
    fields.Erase(name);
    return value;
}

/// A template's placement along one axis, as anchors.
struct Span {
    float anchorMin = 0, anchorMax = 1, position = 0, sizeDelta = 0;

    void Place(std::optional<float> low, std::optional<float> high, std::optional<float> length, float pivot) {
        // Without a length, or with both edges given, the widget stretches between the anchors and
        // a length is ignored. Edges of 10 and 20 with pivot 0.5 give a size delta of -30 and a
        // position of 10 - 15 = -5. In a parent 100 wide, anchored 0 to 1, that is a width of 70
        // starting at 10.
        if (!length || (low && high)) {
            sizeDelta = -low.value_or(0) - high.value_or(0);
            position += low.value_or(0) + pivot * sizeDelta;
            return;
        }
        sizeDelta = *length;
        // One edge and a length tie both anchors to that edge. A low of 10, a length of 40 and
        // pivot 0.5 put the pivot at 10 + 20 = 30 from it; the same numbers from the high edge
        // give -30.
        if (low) {
            anchorMax = anchorMin;
            position += *low + pivot * sizeDelta;
        } else if (high) {
            anchorMin = anchorMax;
            position -= *high + (1 - pivot) * sizeDelta;
        } else {
            // With a length alone, both anchors meet halfway, so 0 and 1 become 0.5 and the widget
            // keeps to the middle.
            anchorMin = anchorMax = (anchorMin + anchorMax) / 2;
        }
    }
};

}  // namespace

void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields.Inherit<Transform>();
    fields.Add("anchorMin", &RectTransform::m_AnchorMin);
    fields.Add("anchorMax", &RectTransform::m_AnchorMax);
    fields.Add("pivot", &RectTransform::m_Pivot);
    fields.Add("sizeDelta", &RectTransform::m_SizeDelta);
}

void RectTransform::ExpandShorthand(Json& fields) const {
    constexpr std::array<std::array<std::string_view, 4>, 2> NAMES{
        {{"left", "right", "width", "x"}, {"bottom", "top", "height", "y"}}};
    // A template that names no anchors stretches over its parent, unlike a widget made in code,
    // whose anchors both start at 0.5.
    const Vec2 from = Take<Vec2>(fields, "anchorMin").value_or(Vec2(0));
    const Vec2 to = Take<Vec2>(fields, "anchorMax").value_or(Vec2(1));
    const Vec2 pivot = Take<Vec2>(fields, "pivot").value_or(Vec2(0.5F));
    const Vec2 position = Take<Vec2>(fields, "position").value_or(Vec2(0));
    const auto size = Take<Vec2>(fields, "size");
    const auto inset = Take<Vec2>(fields, "inset");

    std::array<Span, 2> spans;
    for (int axis = 0; axis < 2; ++axis) {
        const auto given = [&](std::string_view name, const std::optional<Vec2>& forBothAxes) {
            // The name for one axis beats the pair for both, even when its value is null: an inset
            // of 10 with a null "left" leaves that edge unset.
            return fields.Find(name) || !forBothAxes ? Take<float>(fields, name) : (*forBothAxes)[axis];
        };
        const auto& [low, high, length, offset] = NAMES[axis];
        spans[axis] = {from[axis], to[axis], given(offset, position).value_or(0)};
        spans[axis].Place(given(low, inset), given(high, inset), given(length, size), pivot[axis]);
    }

    const auto& [x, y] = spans;
    fields["anchorMin"] = ToJson(Vec2(x.anchorMin, y.anchorMin));
    fields["anchorMax"] = ToJson(Vec2(x.anchorMax, y.anchorMax));
    fields["pivot"] = ToJson(pivot);
    fields["position"] = ToJson(Vec3(x.position, y.position, 0));
    // A size delta that is spelled out wins over the one derived from edges and lengths.
    if (!fields.Find("sizeDelta")) fields["sizeDelta"] = ToJson(Vec2(x.sizeDelta, y.sizeDelta));
    if (Json* turn = fields.Find("rotation"); turn && turn->isNumber()) *turn = ToJson(AXIS_Z * turn->AsFloat());
}

RectTransform* RectTransform::Of(const SceneObject* object) {
    // Asked for every step up the tree, and much cheaper than a dynamic cast.
    const bool isWidget = object && &object->transform().componentType() == &ComponentType::Of<RectTransform>();
    return isWidget ? static_cast<RectTransform*>(&object->transform()) : nullptr;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    m_AnchorMin = min;
    m_AnchorMax = max;
    Invalidate();
}

void RectTransform::SetPivot(Vec2 pivot) {
    m_Pivot = pivot;
    Invalidate();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // Calls the base class on purpose: the override would take the anchors' origin off a value
    // that is already relative to it.
    Transform::SetLocalPosition(Vec3(position, Transform::localPosition().z));
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    if (std::exchange(m_SizeDelta, delta) != delta) Invalidate();
}

Rect RectTransform::rect() const {
    const Vec2 extent = size();
    // The pivot is the local origin, so a size of 100 by 50 with pivot (0.5, 0) spans x from -50
    // to 50 and y from 0 to 50.
    return {-m_Pivot.x * extent.x, -m_Pivot.y * extent.y, extent.x, extent.y};
}

// What the base class stores is the anchored position, so a parent's new size moves its children with no bookkeeping.
Vec3 RectTransform::localPosition() const {
    return Transform::localPosition() + Vec3(anchorOrigin(), 0);
}

void RectTransform::SetLocalPosition(Vec3 position) {
    Transform::SetLocalPosition(position - Vec3(anchorOrigin(), 0));
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    const Rect box = rect();
    const Vec2 low = box.min();
    const Vec2 high = box.max();
    return {TransformPoint({low, 0}), TransformPoint({low.x, high.y, 0}), TransformPoint({high, 0}),
            TransformPoint({high.x, low.y, 0})};
}

const Camera* RectTransform::camera() const {
    const Canvas* canvas = object().GetComponentInParent<Canvas>();
    return canvas ? canvas->camera() : nullptr;
}

Rect RectTransform::screenRect() const {
    const Camera* view = camera();
    Vec2 low(INFINITY);
    Vec2 high(-INFINITY);
    for (const Vec3& corner : worldCorners()) {
        // Without a camera, world units are already screen pixels.
        const Vec2 point = view ? view->WorldToScreenPoint(corner) : corner;
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::FromCorners(low, high);
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint, const Camera* camera) const {
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vec3(screenPoint, 0)};
    // The point is so many of the widget's x and y units from its pivot, and some way back along the ray.
    glm::mat3 steps(localToWorld());
    // Solves origin - position = x * X + y * Y + t * direction. The widget's z axis gives way to
    // the ray's direction, and the third unknown is dropped at the end.
    steps[2] = ray.direction;
    // Besides zero this turns away infinite, NaN and denormal determinants, for which the inverse
    // would be useless.
    if (!std::isnormal(glm::determinant(steps))) return std::nullopt;
    return Vec2(glm::inverse(steps) * (ray.origin - position()));
}

Rect RectTransform::parentRect() const {
    const RectTransform* above = Of(object().parent());
    // Under an object that is not a widget the rectangle is empty, so anchors add neither size nor
    // offset.
    return above ? above->rect() : Rect{};
}

Vec2 RectTransform::anchorSpan() const {
    // Equal anchors need no parent, which ends the climb up the tree early. Anchors 0.25 and 0.75
    // in a parent 200 wide span 100.
    return m_AnchorMin == m_AnchorMax ? Vec2(0) : parentRect().size() * (m_AnchorMax - m_AnchorMin);
}

Vec2 RectTransform::anchorOrigin() const {
    const Rect around = parentRect();
    // The pivot picks the point between the anchors. In a parent from -100 to 100, anchors 0 and 1
    // with pivot 0.5 give 0, and with pivot 0 they give -100.
    return around.min() + around.size() * (m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot);
}

RectTransform& Widget::rectTransform() const {
    RectTransform* placement = RectTransform::Of(&object());
    if (!placement) throw std::logic_error(object().path() + " has a widget's component but no \"rect\"");
    return *placement;
}

}  // namespace Zeb::Engine
