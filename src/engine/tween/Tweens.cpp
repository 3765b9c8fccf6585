/*
 * Builds the tweens, keeps the list that owns them and advances them each frame. The factories put
 * a node into Running() and return a handle that holds it weakly. Those that change a value share
 * ValueNode, which reads the start, lets a Route work out the change and writes start plus a share
 * of it. Update plays the nodes through Advance and then drops those that have died or joined a
 * timeline, whose entries keep the latter alive.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/system/Clock.h"
#include "engine/system/Immortal.h"
#include "engine/tween/TimelineNode.h"

namespace Zeb::Engine::Tweens {
namespace {

/// Every blendable value fits in here without loss.
using Channels = glm::dvec4;

// Channels that the type lacks stay 0, so the routes can treat all four alike.
template <class T>
Channels ToChannels(const T& value) {
    if constexpr (std::is_same_v<T, Color>) {
        return value.ToVec4();
    } else if constexpr (std::is_arithmetic_v<T>) {
        return {value, 0, 0, 0};
    } else {
        Channels channels(0);
        for (int i = 0; i < T::length(); ++i) {
            channels[i] = value[i];
        }
        return channels;
    }
}

template <class T>
T FromChannels(const Channels& channels) {
    const Vec4 floats(channels);
    if constexpr (std::is_same_v<T, Color>) {
        return {floats.r, floats.g, floats.b, floats.a};
    } else if constexpr (std::is_same_v<T, int>) {
        // Rounds the double, not the float copy, because a float cannot hold every int beyond
        // 2^24.
        return static_cast<int>(std::lround(channels.x));
    } else if constexpr (std::is_same_v<T, float>) {
        return floats.x;
    } else {
        return T(floats);
    }
}

/// Works out the whole change from the start value and the goal that the caller gave.
using Route = Channels (*)(const Channels& start, const Channels& goal);

Channels StraightTo(const Channels& start, const Channels& goal) {
    return goal - start;
}

Channels By(const Channels& /*start*/, const Channels& goal) {
    return goal;
}

Channels TurnTo(const Channels& start, const Channels& goal) {
    constexpr double CIRCLE = 360;
    // The modulo follows the divisor's sign, so a start of -90 counts as 270.
    const Channels turn = goal - glm::mod(start, CIRCLE);
    // From 350 to 10 the turn is -340, which is more than 180 in size, so 360 is added and it goes
    // +20. From 90 to 720 it is 630, which becomes 270 and ends at 360. Exactly 180 is left alone.
    return turn - glm::sign(turn) * CIRCLE * Channels(glm::greaterThan(glm::abs(turn), Channels(CIRCLE / 2)));
}

// Moves one value through the reader and writer it was given. Nothing is read until the first
// Show, so a delayed tween, or one later in a timeline, starts from the value as it is by then.
template <class T>
class ValueNode final : public TweenNode {
public:
    ValueNode(Reader<T> read, Writer<T> write, T goal, float seconds, Route route)
        : TweenNode(seconds), m_Read(std::move(read)), m_Write(std::move(write)), m_Goal(goal), m_Route(route) {}

private:
    void Show(double share) override {
        if (!m_Start) {
            m_Start = ToChannels(m_Read());
        }
        // Worked out once and kept when m_Start is reset, so each incremental loop covers the same
        // distance: from 0 to a goal of 10, the next loop reads 10 and goes on to 20.
        if (!m_Change) {
            m_Change = m_Route(*m_Start, ToChannels(m_Goal));
        }
        // The share may leave the range 0 to 1, as back and elastic eases overshoot.
        m_Write(FromChannels<T>(*m_Start + *m_Change * share));
    }

    void StartOver(Looping looping) override {
        if (looping == Looping::Incremental) {
            // The next Show reads the start anew, from wherever the value stands then.
            m_Start.reset();
        } else {
            // Writes the start value at once, before the next step; a timeline counts on this when
            // it rewinds its tweens last to first.
            Show(0);
        }
    }

    Reader<T> m_Read;
    Writer<T> m_Write;
    T m_Goal;
    Route m_Route;
    std::optional<Channels> m_Start;
    std::optional<Channels> m_Change;
};

/// Holds dead and nested tweens too, until the end of the next update.
std::vector<std::shared_ptr<TweenNode>>& Running() {
    return Immortal<std::vector<std::shared_ptr<TweenNode>>>();
}

// Leaves out nested nodes, which their timeline moves; advancing them here too would play them
// twice.
bool RunsOnItsOwn(const std::shared_ptr<TweenNode>& node) {
    return node->isAlive() && !node->isNested();
}

template <class T>
Tween Start(Trackable* target, Reader<T> read, Writer<T> write, T goal, float seconds, Route route) {
    Running().push_back(std::make_shared<ValueNode<T>>(std::move(read), std::move(write), goal, seconds, route));
    const Tween tween(Running().back());
    // Without a target the optional stays absent, so the node never counts as having lost one.
    return target ? tween.OwnedBy(target) : tween;
}

/// One of a transform's vectors.
struct Placement {
    Vec3 (*read)(const Transform&);
    void (*write)(Transform&, Vec3);
};

// Wraps a pair of member functions in lambdas without captures, which convert to the plain
// function pointers of Placement.
template <auto Getter, auto Setter>
constexpr Placement PLACEMENT = {[](const Transform& transform) -> Vec3 { return (transform.*Getter)(); },
                                 [](Transform& transform, Vec3 value) { (transform.*Setter)(value); }};

constexpr Placement POSITION = PLACEMENT<&Transform::position, &Transform::SetPosition>;
constexpr Placement LOCAL_POSITION = PLACEMENT<&Transform::localPosition, &Transform::SetLocalPosition>;
constexpr Placement LOCAL_SCALE = PLACEMENT<&Transform::localScale, &Transform::SetLocalScale>;
constexpr Placement ANGLES = PLACEMENT<&Transform::eulerAngles, &Transform::SetEulerAngles>;
constexpr Placement LOCAL_ANGLES = PLACEMENT<&Transform::localEulerAngles, &Transform::SetLocalEulerAngles>;

Tween Place(Transform& transform, Placement placement, Vec3 goal, float seconds, Route route = StraightTo) {
    // Both lambdas refer to the transform without owning it. It is also passed to Start as the
    // target, so that the node can tell when it is gone and stop calling them.
    const auto read = [=, &transform] { return placement.read(transform); };
    const auto write = [=, &transform](Vec3 value) { placement.write(transform, value); };
    return Start(&transform, read, write, goal, seconds, route);
}

Tween Place(Transform& transform, Placement placement, Axis axis, float goal, float seconds, Route route = StraightTo) {
    const int index = static_cast<int>(axis);
    const auto read = [=, &transform] { return placement.read(transform)[index]; };
    const auto write = [=, &transform](float value) {
        // Reads the whole vector again at each write, so the other two axes keep what other tweens
        // or code have given them meanwhile.
        Vec3 vector = placement.read(transform);
        vector[index] = value;
        placement.write(transform, vector);
    };
    return Start(&transform, read, write, goal, seconds, route);
}

}  // namespace

template <Blendable T>
Tween Value(Trackable* target, Reader<T> read, Writer<T> write, T to, float seconds) {
    return Start(target, std::move(read), std::move(write), to, seconds, StraightTo);
}

template <Blendable T>
Tween Between(Trackable* target, T from, T to, float seconds, Writer<T> write) {
    // Both lambdas share this value. Reading gives the last one written, or `from` before that, so
    // an incremental loop goes on from where the previous one ended.
    const auto latest = std::make_shared<T>(from);
    const auto remember = [latest, write = std::move(write)](T value) { write(*latest = value); };
    return Value(
        target, [latest] { return *latest; }, remember, to, seconds);
}

// The template bodies are in this source file, so other files can link only to the types listed
// here. The list has to match Blendable.
#define ZEB_TWEEN_OF(T)                                                  \
    template Tween Value<T>(Trackable*, Reader<T>, Writer<T>, T, float); \
    template Tween Between<T>(Trackable*, T, T, float, Writer<T>)
ZEB_TWEEN_OF(int);
ZEB_TWEEN_OF(float);
ZEB_TWEEN_OF(Vec2);
ZEB_TWEEN_OF(Vec3);
ZEB_TWEEN_OF(Vec4);
ZEB_TWEEN_OF(Color);
#undef ZEB_TWEEN_OF

Tween Move(Transform& transform, Vec3 to, float seconds) {
    return Place(transform, POSITION, to, seconds);
}

Tween MoveLocal(Transform& transform, Vec3 to, float seconds) {
    return Place(transform, LOCAL_POSITION, to, seconds);
}

Tween Move(Transform& transform, Axis axis, float to, float seconds) {
    return Place(transform, POSITION, axis, to, seconds);
}

Tween MoveBy(Transform& transform, Axis axis, float distance, float seconds) {
    // With By the distance itself is the change: 3 from a start of 5 ends at 8.
    return Place(transform, POSITION, axis, distance, seconds, By);
}

Tween MoveLocalBy(Transform& transform, Axis axis, float distance, float seconds) {
    return Place(transform, LOCAL_POSITION, axis, distance, seconds, By);
}

Tween Scale(Transform& transform, Vec3 to, float seconds) {
    return Place(transform, LOCAL_SCALE, to, seconds);
}

Tween Scale(Transform& transform, float to, float seconds) {
    return Scale(transform, Vec3(to), seconds);
}

Tween Scale(Transform& transform, Axis axis, float to, float seconds) {
    return Place(transform, LOCAL_SCALE, axis, to, seconds);
}

Tween Rotate(Transform& transform, Vec3 to, float seconds) {
    return Place(transform, ANGLES, to, seconds, TurnTo);
}

Tween RotateLocal(Transform& transform, Vec3 to, float seconds) {
    return Place(transform, LOCAL_ANGLES, to, seconds, TurnTo);
}

Tween Spin(Transform& transform, Vec3 turn, float seconds) {
    // Shared because the reader sets it and the writer uses it, each from its own copy of the
    // pointer.
    const auto base = std::make_shared<Quat>();
    // Notes the rotation when the tween first runs and reports zero angles as the start. The
    // writer then applies the angles so far on top of that base, so a turn of 360 is made in full.
    // An incremental loop calls this again and takes the rotation reached as its new base.
    const auto takeBase = [=, &transform] {
        *base = transform.localRotation();
        return Vec3(0);
    };
    const auto write = [=, &transform](Vec3 angles) { transform.SetLocalRotation(*base * FromEuler(angles)); };
    return Start(&transform, takeBase, write, turn, seconds, By);
}

Tween Wait(float seconds) {
    // A plain TweenNode shows nothing and has no target until OwnedBy gives it one.
    return Tween(Running().emplace_back(std::make_shared<TweenNode>(seconds)));
}

Timeline NewTimeline() {
    return Timeline(Running().emplace_back(std::make_shared<TimelineNode>()));
}

void KillAllOf(const Trackable* target) {
    for (const auto& node : Running()) {
        // A nested tween is passed over here, but its timeline's Targets asks its entries, so the
        // whole timeline is killed.
        if (RunsOnItsOwn(node) && node->Targets(target)) {
            node->Kill();
        }
    }
}

void KillAll() {
    for (const auto& node : Running()) {
        // Only marks the nodes dead and leaves the list as it is, so a callback may call this
        // during Update.
        node->Kill();
    }
}

int Count() {
    return static_cast<int>(std::ranges::count_if(Running(), RunsOnItsOwn));
}

void Update() {
    // Callbacks may append to the list and make it reallocate, hence the index and the count taken
    // beforehand. The reference to the node stays good, since the list holds pointers and nothing
    // is erased until the loop is over.
    for (size_t i = 0, count = Running().size(); i < count; ++i) {
        TweenNode& node = *Running()[i];
        if (RunsOnItsOwn(Running()[i]) && !node.settings().isPaused) {
            node.Advance(node.settings().ignoresTimeScale ? Clock::unscaledDeltaTime() : Clock::deltaTime());
        }
    }
    // RunsOnItsOwn checks just the node's own target. HasLostTarget also asks a timeline's
    // entries, which catches a paused timeline that Advance never gets to look at.
    std::erase_if(Running(), [](const auto& node) { return !RunsOnItsOwn(node) || node->HasLostTarget(); });
}

}  // namespace Zeb::Engine::Tweens
