#pragma once

#include <cstdint>
#include <optional>

#include "engine/system/Handle.h"
#include "engine/tween/Tween.h"

namespace Zeb::Engine {

struct TweenSettings {
    Easing easing;
    double delay = 0;
    int loops = 1;
    Looping looping = Looping::Restart;
    bool ignoresTimeScale = false;
    bool isPaused = false;
    /// Absent for a tween that never had a target; null once its target is gone.
    std::optional<Handle<Trackable>> target;
    Callback<> started;
    Callback<> stepped;
    Callback<> looped;
    Callback<> done;
};

/// The timing behind a Tween: delay, loops and callbacks. On its own it is a wait; subclasses move something.
/// Any callback may kill the node, so each step checks that it is still alive, and it is only freed between steps.
class TweenNode {
public:
    explicit TweenNode(double duration) : m_Duration(duration > 0 ? duration : 0) {}
    virtual ~TweenNode() = default;

    TweenSettings& settings() { return m_Settings; }
    bool isAlive() const { return !m_IsDead && !TweenNode::HasLostTarget(); }
    bool isNested() const { return m_IsNested; }
    virtual bool Targets(const Trackable* target) const;
    virtual bool HasLostTarget() const { return m_Settings.target && !*m_Settings.target; }

    /// Plays on. A tween that throws is logged and killed.
    void Advance(double seconds);
    void Complete();
    virtual void Kill() { m_IsDead = true; }

    // For the timeline that holds this node, which moves it back and forth in time.

    /// Makes this a single play, driven by a timeline; returns how long that takes.
    double Nest();
    /// Shows the state at this time since the tween's beginning, calling back for whatever lies on the way forward.
    void Seek(double time);
    /// Gets ready to play again, from the start values (Restart) or from the values as they are (Incremental).
    void Rewind(Looping looping);

protected:
    /// Shows the state at this share of the way.
    virtual void Show(double /*share*/) {}
    /// Goes back to the start of the way, or moves that start to the end.
    virtual void StartOver(Looping /*looping*/) {}

    double m_Duration;

private:
    double EndTime() const;
    void ShowLoopAt(double timeShare);
    void FinishLoop(bool isLast);

    TweenSettings m_Settings;
    double m_Time = 0;
    int64_t m_Loop = 0;
    bool m_HasStarted = false;
    bool m_IsAtEnd = false;
    bool m_IsAdvancing = false;
    bool m_IsNested = false;
    bool m_IsDead = false;
};

}  // namespace Zeb::Engine
