/*
 * Plays a pointer, a wheel and a keyboard by posting events to Input and running frames after
 * them. Drag and Flick share one press and move, and differ only in the rest before the release.
 * The button stays down after PressAt until ReleasePointer, so a test can build longer gestures
 * from the single steps.
 */
#include "support/Touch.h"

#include "engine/widgets/RectTransform.h"
#include "engine/widgets/events/GraphicRaycaster.h"

namespace Zeb::Testing {
namespace {

constexpr int DRAG_FRAMES = 8;
// A third of a second at 60 frames a second.
constexpr int REST_FRAMES = 20;

void PressAndMove(const SceneObject& widget, Vec2 by) {
    const Vec2 start = CenterOf(widget);
    PressAt(start);
    MovePointerTo(start + by, DRAG_FRAMES);
}

}  // namespace

Vec2 CenterOf(const SceneObject& widget) {
    const RectTransform* placement = RectTransform::Of(&widget);
    if (!placement) throw std::invalid_argument(widget.path() + " is not a widget");
    return placement->screenRect().center();
}

bool IsReachable(const SceneObject& widget) {
    const SceneObject* hit = GraphicRaycaster::TopmostAt(CenterOf(widget));
    return hit && hit->IsWithin(widget);
}

void PressAt(Vec2 point) {
    // The move comes first, so that the button goes down at the point and not where the pointer
    // was.
    Input::PostPointerMove(point);
    Input::PostPointerButton(true);
    RunFrames();
}

void MovePointerTo(Vec2 point, int frames) {
    const Vec2 start = Input::pointerPosition();
    for (int frame = 1; frame <= frames; ++frame) {
        // With 4 frames the steps end at 0.25, 0.5, 0.75 and 1 of the way.
        Input::PostPointerMove(Lerp(start, point, static_cast<float>(frame) / static_cast<float>(frames)));
        RunFrames();
    }
}

void ReleasePointer() {
    Input::PostPointerButton(false);
    RunFrames();
}

void TapAt(Vec2 point) {
    PressAt(point);
    ReleasePointer();
}

void Tap(const SceneObject& widget) {
    TapAt(CenterOf(widget));
}

void Drag(const SceneObject& widget, Vec2 by) {
    PressAndMove(widget, by);
    RunFrames(REST_FRAMES);
    ReleasePointer();
}

void Flick(const SceneObject& widget, Vec2 by) {
    PressAndMove(widget, by);
    ReleasePointer();
}

void TurnWheel(const SceneObject& widget, float notches) {
    Input::PostPointerMove(CenterOf(widget));
    Input::PostWheel(notches);
    RunFrames();
}

void TapKey(Key key) {
    // Down and up get a frame each, so the game meets them apart.
    for (const bool down : {true, false}) {
        Input::PostKey(key, down);
        RunFrames();
    }
}

void TypeText(std::string text) {
    Input::PostText(std::move(text));
    RunFrames();
}

}  // namespace Zeb::Testing
