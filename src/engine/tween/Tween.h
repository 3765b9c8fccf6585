#pragma once

#include <memory>

#include "engine/system/Callback.h"
#include "engine/tween/Ease.h"

namespace Zeb::Engine {

class TweenNode;

/// What each further loop does: start over, run the other way, or go on from where the last one ended.
ZEB_ENUM(Looping, Restart, Yoyo, Incremental);

/// Refers to a tween made by the functions in Tweens.h, and keeps nothing alive. It may be empty, and its tween may
/// have ended: every call then does nothing. Dropping it does not stop the tween.
///
///     m_Pulse.Kill();
///     m_Pulse = Tweens::Scale(icon, 1.2F, 0.5F).Eased(Ease::OutSine).Forever(Looping::Yoyo);
class Tween {
public:
    static constexpr int ENDLESS = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenNode> node) : m_Node(std::move(node)) {}

    // Settings, to be chosen before the tween first runs or joins a timeline.

    /// Out-quad unless chosen; a timeline as a whole is linear.
    Tween Eased(Ease ease) const;
    Tween Eased(Ease ease, float amplitude, float period) const;
    /// Waits once, before the first loop.
    Tween Delayed(float seconds) const;
    /// Plays this many times in all; a negative count never ends.
    Tween Repeat(int count, Looping looping = Looping::Restart) const;
    Tween Forever(Looping looping = Looping::Restart) const { return Repeat(ENDLESS, looping); }
    Tween IgnoreTimeScale() const;
    /// Gives a timeline or a wait a target, with which it dies and by which Tweens::KillAllOf finds it.
    Tween OwnedBy(Trackable* target) const;

    Tween WhenStarted(Callback<> callback) const;
    /// After each change of the value.
    Tween WhenStepped(Callback<> callback) const;
    /// At the end of each loop, the last one too.
    Tween WhenLooped(Callback<> callback) const;
    /// At the end of the last loop; never for a tween that is killed.
    Tween WhenDone(Callback<> callback) const;

    // A tween plays from the moment it is made.

    void Pause() const;
    void Play() const;
    /// Stops it for good where it is, without any callback.
    void Kill() const;
    /// Jumps to its end, with every callback on the way. An endless tween ends with its current loop.
    void Complete() const;

    /// Neither done nor killed.
    bool isAlive() const;
    bool isPlaying() const;

protected:
    /// Null unless the tween is alive.
    std::shared_ptr<TweenNode> node() const;

private:
    friend class Timeline;

    template <class Change>
    Tween Edit(Change change) const;

    std::weak_ptr<TweenNode> m_Node;
};

/// A tween made of other tweens. Each of them plays a single time in every loop, its delay included, and from then on
/// is paused, completed and killed with the timeline, which dies when any of their targets does.
///
///     m_Swing = Tweens::NewTimeline().Then(down.WhenDone(cut)).Then(up).Forever();
class Timeline : public Tween {
public:
    using Tween::Tween;

    /// Appends the tween after everything so far.
    Timeline Then(const Tween& tween) const;
    /// Starts the tween together with the one appended last.
    Timeline With(const Tween& tween) const;
    /// Starts the tween this long after the timeline's start.
    Timeline At(float seconds, const Tween& tween) const;
    /// Appends an interval.
    Timeline Wait(float seconds) const;
    /// Appends a call.
    Timeline Call(Callback<> callback) const;
};

}  // namespace Zeb::Engine
