/*
 * Scrolls by changing the content's anchored position within limits that range() works out anew at
 * each call. A drag places the content directly, from where pointer and content began, while the
 * wheel only sets a distance to glide. LateUpdate measures the speed during a drag and otherwise
 * lets Coast apply speed, glide and spring. It then reports a changed position.
 */
#include "engine/widgets/controls/ScrollView.h"

#include "engine/system/Clock.h"

namespace Zeb::Engine {
namespace {

// Rates of exponential decay, per second.
constexpr float FRICTION = 2.5F;
constexpr float FRICTION_PAST_AN_END = 30;
constexpr float SPRING_RATE = 14;
constexpr float GLIDE_RATE = 18;
constexpr float SPEED_SMOOTHING = 25;

/// Slower and nearer than these, the content has come to rest.
constexpr float REST_SPEED = 5;
constexpr float REST_DISTANCE = 0.1F;
/// How closely the content follows the first part of a pull past an end.
constexpr float STRETCHINESS = 0.55F;

// The share that is left after a time: at rate 14, 0.05 seconds leave exp(-0.7), about half.
// Shares multiply, so two short frames decay as much as one long one.
float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// A widget's rectangle in the space of an ancestor. Scale is left out, so a dialog that pops in upsets nothing.
Rect RectWithin(const RectTransform& widget, const Transform& ancestor) {
    Vec2 offset(0);
    // Adds up the positions from the widget to just below the ancestor, whose own position does
    // not count.
    for (const Transform* step = &widget; step && step != &ancestor; step = step->parent()) {
        offset += Vec2(step->localPosition());
    }
    return Rect::FromCorners(widget.rect().min() + offset, widget.rect().max() + offset);
}

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Add("content", &ScrollView::m_Content);
    fields.Add("viewport", &ScrollView::m_Viewport);
    fields.Add("horizontal", &ScrollView::m_Horizontal);
    fields.Add("vertical", &ScrollView::m_Vertical);
    fields.Add("elastic", &ScrollView::m_Elastic);
    fields.Add("inertia", &ScrollView::m_Inertia);
    fields.Add("wheelStep", &ScrollView::m_WheelStep);
}

ScrollView::Range ScrollView::range() const {
    const Rect view = RectWithin(viewport(), transform());
    const Rect content = RectWithin(*m_Content, transform());
    // Content that is smaller than the view counts as grown to it, about its pivot.
    const Vec2 spare = glm::max(view.size() - content.size(), 0.0F);
    // The position at which the content's lower left meets the viewport's; low is the one at which
    // the upper right corners meet. With a view from 0 to 100 and content from -50 to 250 at
    // position 0, high is 50 and low is 50 - 200 = -150. If the content fits, low equals high:
    // content 40 long with pivot 0.5 has 60 to spare and rests 30 from the edge.
    const Vec2 high = m_Content->anchoredPosition() + view.min() - (content.min() - spare * m_Content->pivot());
    return {high - glm::max(content.size() - view.size(), 0.0F), high};
}

Vec2 ScrollView::normalizedPosition() const {
    if (!m_Content) return Vec2(0);
    const auto [low, high] = range();
    Vec2 position = m_Content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float travel = high[axis] - low[axis];
        // Skipped where there is next to no travel, which would divide by about zero; the pivot
        // set above then stands. With limits -150 and 50, position 0 gives (50 - 0) / 200 = 0.25.
        if (travel > REST_DISTANCE) position[axis] = (high[axis] - m_Content->anchoredPosition()[axis]) / travel;
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetNormalized(0, position.x);
    SetNormalized(1, position.y);
}

void ScrollView::SetNormalized(int axis, float position) {
    // NaN or infinity would pass through Lerp into the content's position.
    if (!m_Content || !std::isfinite(position)) return;
    const auto [low, high] = range();
    Vec2 anchored = m_Content->anchoredPosition();
    // From high to low, because the content must move down and left to show its upper right.
    anchored[axis] = Lerp(high[axis], low[axis], position);
    m_Content->SetAnchoredPosition(anchored);
    m_Velocity[axis] = m_Glide[axis] = 0;
}

void ScrollView::StopMovement() {
    m_Velocity = m_Glide = Vec2(0);
}

void ScrollView::MoveContent(Vec2 position) {
    const Vec2 now = m_Content->anchoredPosition();
    const Vec2 next(m_Horizontal ? position.x : now.x, m_Vertical ? position.y : now.y);
    if (next != now) m_Content->SetAnchoredPosition(next);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // Measured from the press, not from where the drag was recognised, so the way covered in
    // between counts too.
    const auto pointer = rectTransform().ScreenToLocal(event.pressPosition);
    if (m_Content && pointer) m_Drag = Drag{*pointer, m_Content->anchoredPosition()};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const auto pointer = rectTransform().ScreenToLocal(event.position);
    if (!m_Drag || !m_Content || !pointer) return;
    const Vec2 wanted = m_Drag->contentStart + *pointer - m_Drag->pointerStart;
    const Vec2 allowed = range().Clamp(wanted);
    // The further the pull past an end, the less the content follows.
    const Vec2 pull = (wanted - allowed) * (m_Elastic ? STRETCHINESS : 0);
    // The pull p becomes p / (1 + p / size), which nears the viewport's size but does not reach
    // it. In a view of 100, a drag 200 past the end gives p = 110 and a stretch of about 52. The
    // floor of 1 avoids dividing by a size of zero.
    MoveContent(allowed + pull / (1.0F + glm::abs(pull) / glm::max(viewport().size(), 1.0F)));
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (!m_Content) return;
    // Only one axis takes the wheel; when both scroll, it is the vertical one.
    const Vec2 step = event.wheel * m_WheelStep * (m_Vertical ? Vec2(0, -1) : Vec2(1, 0));
    const Vec2 position = m_Content->anchoredPosition();
    // What is left of an earlier glide is added, so quick turns build up, but the goal stays
    // within the limits. At position 40 with 30 to go, a step of 50 and a limit of 100 leave a
    // glide of 60.
    m_Glide = range().Clamp(position + m_Glide + step) - position;
    m_Velocity = Vec2(0);
}

void ScrollView::Coast(float seconds) {
    const Range limits = range();
    Vec2 position = m_Content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = m_Velocity[axis];
        float& glide = m_Glide[axis];
        // The last bit is covered whole, so that the glide ends at exactly 0 instead of shrinking
        // on and on.
        const float glided = std::abs(glide) < REST_DISTANCE ? glide : glide * (1 - Decay(GLIDE_RATE, seconds));
        glide -= glided;
        position[axis] += glided + speed * seconds;

        const float end = limits.Clamp(position)[axis];
        const float past = position[axis] - end;
        speed *= Decay(past == 0 ? FRICTION : FRICTION_PAST_AN_END, seconds);
        if (std::abs(speed) < REST_SPEED) speed = 0;
        // Within the limits, past is 0 and end is the position itself. Beyond them an elastic view
        // closes part of the gap each frame, and a rigid one goes to the end at once.
        position[axis] = m_Elastic && std::abs(past) > REST_DISTANCE ? end + past * Decay(SPRING_RATE, seconds) : end;
    }
    MoveContent(position);
}

void ScrollView::LateUpdate() {
    const float seconds = Clock::unscaledDeltaTime();
    // The speed below is divided by the frame's time, so a frame without length is left out.
    if (!m_Content || seconds <= 0) return;
    if (!m_Drag) {
        Coast(seconds);
    } else if (m_Inertia) {
        const Vec2 speed = (m_Content->anchoredPosition() - m_LastPosition) / seconds;
        // Blends in the new speed, so that one uneven frame before the release does not decide the
        // throw. After 0.02 seconds the old speed still weighs exp(-0.5), about 0.61.
        m_Velocity = Lerp(speed, m_Velocity, Decay(SPEED_SMOOTHING, seconds));
    }
    const Vec2 position = m_Content->anchoredPosition();
    // Must come after the speed is measured, which needs the position of the frame before.
    if (std::exchange(m_LastPosition, position) != position) onValueChanged(normalizedPosition());
}

void ScrollView::OnDisable() {
    // Pointer notices reach only active components, so OnEndDrag would not arrive; a drag left set
    // would keep Coast from running once enabled again.
    m_Drag.reset();
    StopMovement();
}

}  // namespace Zeb::Engine
