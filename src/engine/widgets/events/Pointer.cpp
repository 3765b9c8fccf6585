/*
 * Turns input events into notices for components. Dispatch follows one Stroke at a time: the press
 * picks the objects to be pressed, clicked and dragged, moves may turn it into a drag, and the
 * release may end in a click. Each notice goes through Send, which calls the matching active
 * handlers of a single object.
 */
#include "engine/widgets/events/Pointer.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/system/EngineLog.h"
#include "engine/system/Immortal.h"
#include "engine/widgets/events/GraphicRaycaster.h"

namespace Zeb::Engine::Pointer {
namespace {

/// How far a press may wander and still be a click, as a share of the screen's width.
constexpr float DRAG_THRESHOLD = 0.02F;

template <class Handler>
std::vector<Handle<Component>> HandlersOn(const SceneObject& object) {
    // Handles are collected before the first notice goes out, so a handler that adds or removes
    // components does not disturb the loop in Send.
    std::vector<Handle<Component>> handlers;
    for (const auto& component : object.components()) {
        if (component->isActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) {
            handlers.emplace_back(component.get());
        }
    }
    return handlers;
}

// Starts with the object itself and climbs through its parents. The result is null if none has
// such a handler, which Send accepts.
template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
    while (object && HandlersOn<Handler>(*object).empty()) object = object->parent();
    return object;
}

template <class Handler>
void Send(const SceneObject* object, void (Handler::*notice)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    for (const Handle<Component>& component : HandlersOn<Handler>(*object)) {
        // A handle that has become null fails the cast and is skipped.
        if (auto* handler = dynamic_cast<Handler*>(component.get())) Guarded([&] { (handler->*notice)(event); });
    }
}

/// One touch, from the press to the release.
class Stroke {
public:
    explicit Stroke(Vec2 position) : m_Event{position, position} {
        SceneObject* hit = GraphicRaycaster::TopmostAt(position);
        // Remembered for the release, when the finger may be over something else.
        m_BeganOverUI = hit != nullptr;
        m_Pressed = NearestWith<PressHandler>(hit);
        m_Clicked = NearestWith<ClickHandler>(hit);
        m_Dragged = NearestWith<DragHandler>(hit);
        Send(m_Pressed, &PressHandler::OnPointerDown, m_Event);
        Send(m_Dragged, &DragHandler::OnGrab, m_Event);
    }

    void MoveTo(Vec2 position) {
        m_Event.position = position;
        if (!m_Dragged) return;
        if (!m_Dragging) {
            // On a screen 1000 wide the finger must get 20 away from the press; until then the
            // stroke can still be a click.
            if (glm::distance(position, m_Event.pressPosition) < DRAG_THRESHOLD * Screen::size().x) return;
            m_Dragging = true;
            m_Clicked = nullptr;
            // A button inside a scroll view is let go as the drag takes over, and its click is
            // already dropped. An object that is both pressed and dragged stays pressed until the
            // stroke ends.
            if (m_Pressed.get() != m_Dragged.get()) LetGo();
            Send(m_Dragged, &DragHandler::OnBeginDrag, m_Event);
        }
        Send(m_Dragged, &DragHandler::OnDrag, m_Event);
    }

    void Cancel() {
        LetGo();
        if (m_Dragging) Send(m_Dragged, &DragHandler::OnEndDrag, m_Event);
    }

    void Release() {
        SceneObject* hit = GraphicRaycaster::TopmostAt(m_Event.position);
        // The release must lead to the same click object as the press, so sliding off a button
        // drops the click.
        if (NearestWith<ClickHandler>(hit) != m_Clicked) m_Clicked = nullptr;
        const Gesture gesture{m_Event.position, m_Event.pressPosition, m_BeganOverUI || hit != nullptr};
        // OnPointerUp and OnEndDrag go out before the click, so click handlers find the press
        // already closed.
        Cancel();
        Send(m_Clicked, &ClickHandler::OnPointerClick, m_Event);
        Guarded([&] { onTouchUp()(gesture); });
    }

private:
    // Clears m_Pressed while sending, so a press let go when the drag began gets no second
    // OnPointerUp from Cancel.
    void LetGo() { Send(std::exchange(m_Pressed, nullptr), &PressHandler::OnPointerUp, m_Event); }

    PointerEvent m_Event;
    Handle<SceneObject> m_Pressed;
    Handle<SceneObject> m_Clicked;
    Handle<SceneObject> m_Dragged;
    bool m_BeganOverUI = false;
    bool m_Dragging = false;
};

void TurnWheel(const InputEvent& input) {
    Send(NearestWith<WheelHandler>(GraphicRaycaster::TopmostAt(input.position)), &WheelHandler::OnWheel,
         {.position = input.position, .wheel = input.wheel});
}

}  // namespace

Callback<const Gesture&>& onTouchUp() {
    return Immortal<Callback<const Gesture&>>();
}

bool IsOverUI(Vec2 screenPoint) {
    return GraphicRaycaster::TopmostAt(screenPoint) != nullptr;
}

// Reaches only the object's own handlers, without a hit test or a climb to its parents. No Stroke
// is begun, so no OnPointerUp follows by itself.
void SendDown(SceneObject& object, const PointerEvent& event) {
    Send(&object, &PressHandler::OnPointerDown, event);
}

void SendUp(SceneObject& object, const PointerEvent& event) {
    Send(&object, &PressHandler::OnPointerUp, event);
}

void SendClick(SceneObject& object, const PointerEvent& event) {
    Send(&object, &ClickHandler::OnPointerClick, event);
}

void Dispatch() {
    using Kind = InputEvent::Kind;
    // Kept between calls, since a press and its release mostly fall in different frames.
    auto& stroke = Immortal<std::optional<Stroke>>();
    for (const InputEvent& input : Input::events()) {
        // While a stroke is under way, further presses and the wheel are ignored.
        if (!stroke) {
            if (input.kind == Kind::PointerDown) stroke.emplace(input.position);
            if (input.kind == Kind::Wheel) TurnWheel(input);
        } else if (input.kind == Kind::PointerMove) {
            stroke->MoveTo(input.position);
        } else if (input.kind == Kind::PointerUp) {
            // The slot is emptied before Release runs, so the next press in the same batch of
            // events can begin a new stroke.
            std::exchange(stroke, std::nullopt)->Release();
        } else if (input.kind == Kind::PointerCancel) {
            std::exchange(stroke, std::nullopt)->Cancel();
        }
    }
}

}  // namespace Zeb::Engine::Pointer
