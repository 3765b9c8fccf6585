/*
 * Carries each call on a handle through to the node it refers to, if that node is still alive. The
 * settings calls go through Edit, which changes the node's own TweenSettings, so copies of a
 * handle share one state. The Timeline calls also need the node to be a TimelineNode, and pass it
 * the other tween's node to hold.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TimelineNode.h"
#include "engine/tween/Tweens.h"

namespace Zeb::Engine {

// Tweens::Update may not have dropped a dead node yet, so locking alone does not prove it alive.
// The shared pointer keeps the node in memory while the caller uses it.
std::shared_ptr<TweenNode> Tween::node() const {
    std::shared_ptr<TweenNode> node = m_Node.lock();
    return node && node->isAlive() ? node : nullptr;
}

// Returns a plain Tween, so on a timeline the calls that add tweens must come before these.
template <class Change>
Tween Tween::Edit(Change change) const {
    if (const auto alive = node()) {
        change(alive->settings());
    }
    return *this;
}

Tween Tween::Eased(Ease ease) const {
    return Edit([&](TweenSettings& settings) { settings.easing = {ease}; });
}

Tween Tween::Eased(Ease ease, float amplitude, float period) const {
    return Edit([&](TweenSettings& settings) { settings.easing = {ease, amplitude, period}; });
}

Tween Tween::Delayed(float seconds) const {
    return Edit([&](TweenSettings& settings) { settings.delay = std::max(0.0F, seconds); });
}

Tween Tween::Repeat(int count, Looping looping) const {
    return Edit([&](TweenSettings& settings) {
        // A count of -5 becomes ENDLESS, and 0 becomes 1.
        settings.loops = count < 0 ? ENDLESS : std::max(count, 1);
        settings.looping = looping;
    });
}

Tween Tween::IgnoreTimeScale() const {
    return Edit([](TweenSettings& settings) { settings.ignoresTimeScale = true; });
}

Tween Tween::OwnedBy(Trackable* target) const {
    return Edit([&](TweenSettings& settings) { settings.target = Handle<Trackable>(target); });
}

Tween Tween::WhenStarted(Callback<> callback) const {
    return Edit([&](TweenSettings& settings) { settings.started += callback; });
}

Tween Tween::WhenStepped(Callback<> callback) const {
    return Edit([&](TweenSettings& settings) { settings.stepped += callback; });
}

Tween Tween::WhenLooped(Callback<> callback) const {
    return Edit([&](TweenSettings& settings) { settings.looped += callback; });
}

Tween Tween::WhenDone(Callback<> callback) const {
    return Edit([&](TweenSettings& settings) { settings.done += callback; });
}

void Tween::Pause() const {
    // Only Tweens::Update acts on this flag, and it skips nested nodes, so a tween inside a
    // timeline runs on.
    Edit([](TweenSettings& settings) { settings.isPaused = true; });
}

void Tween::Play() const {
    Edit([](TweenSettings& settings) { settings.isPaused = false; });
}

void Tween::Kill() const {
    if (const auto alive = node()) {
        alive->Kill();
    }
}

void Tween::Complete() const {
    if (const auto alive = node()) {
        alive->Complete();
    }
}

bool Tween::isAlive() const {
    return node() != nullptr;
}

bool Tween::isPlaying() const {
    const auto alive = node();
    return alive && !alive->settings().isPaused;
}

Timeline Timeline::Then(const Tween& tween) const {
    if (const auto timeline = std::dynamic_pointer_cast<TimelineNode>(node())) {
        // A dead tween gives null here, which Insert ignores.
        timeline->Append(tween.node());
    }
    return *this;
}

Timeline Timeline::With(const Tween& tween) const {
    if (const auto timeline = std::dynamic_pointer_cast<TimelineNode>(node())) {
        timeline->Join(tween.node());
    }
    return *this;
}

Timeline Timeline::At(float seconds, const Tween& tween) const {
    if (const auto timeline = std::dynamic_pointer_cast<TimelineNode>(node())) {
        timeline->Insert(std::max(0.0F, seconds), tween.node());
    }
    return *this;
}

Timeline Timeline::Wait(float seconds) const {
    return Then(Tweens::Wait(seconds));
}

Timeline Timeline::Call(Callback<> callback) const {
    // Without the check, a dead timeline would leave the wait to run on its own and still make the
    // call.
    return isAlive() ? Then(Tweens::Wait(0).WhenDone(std::move(callback))) : *this;
}

}  // namespace Zeb::Engine
