/*
 * Moves a tween through its delay and loops and fires its callbacks. Advance adds to the time and
 * hands it to Seek, which ends each passed loop with FinishLoop and shows the current one with
 * ShowLoopAt. A nested node is not advanced: its timeline calls Seek, and Rewind before another
 * play.
 */
#include "engine/tween/TweenNode.h"

#include <limits>
#include <utility>

#include "engine/system/EngineLog.h"

namespace Zeb::Engine {

bool TweenNode::Targets(const Trackable* target) const {
    return m_Settings.target && m_Settings.target->get() == target;
}

void TweenNode::Advance(double seconds) {
    if (HasLostTarget()) {
        Kill();
        return;
    }
    m_IsAdvancing = true;
    const bool succeeded = Guarded([&] {
        // A callback may complete this tween, which moves its time on.
        double shownTime = 0;
        m_Time += seconds;
        do {
            Seek(shownTime = m_Time);
        } while (isAlive() && m_Time > shownTime);
    });
    m_IsAdvancing = false;
    if (!succeeded) Kill();
}

void TweenNode::Complete() {
    if (m_IsNested) {
        return;
    }
    if (m_Settings.loops == Tween::ENDLESS) {
        // In the fifth loop m_Loop is 4, so loops becomes 5.
        m_Settings.loops = static_cast<int>(m_Loop) + 1;
    }
    m_Time = EndTime();
    // When a callback calls this, only the time moves; the loop in Advance then seeks again.
    if (!m_IsAdvancing) {
        Advance(0);
    }
}

double TweenNode::Nest() {
    m_IsNested = true;
    m_Settings.loops = 1;
    return EndTime();
}

double TweenNode::EndTime() const {
    if (m_Settings.loops == Tween::ENDLESS && m_Duration > 0) {
        return std::numeric_limits<double>::infinity();
    }
    return m_Settings.delay + m_Duration * m_Settings.loops;
}

void TweenNode::Seek(double time) {
    const bool reachesEnd = time >= EndTime();
    // A nested node outlives its end, so m_IsAtEnd keeps later seeks from calling done again.
    if (!isAlive() || (reachesEnd && m_IsAtEnd) || (time < m_Settings.delay && !m_HasStarted)) {
        return;
    }
    m_IsAtEnd = reachesEnd;
    if (!std::exchange(m_HasStarted, true)) {
        m_Settings.started();
    }

    // Loops are played out one by one, so that a long frame skips no callback.
    const double loopsPlayed = m_Duration > 0 ? (time - m_Settings.delay) / m_Duration : 0;
    const auto loopShare = [&] { return loopsPlayed - static_cast<double>(m_Loop); };
    const auto isLastLoop = [&] { return m_Loop + 1 == m_Settings.loops || m_Duration == 0; };
    // With a duration of 0.5 and no delay, time 1.2 gives 2.4: two loops finish and the third is
    // shown at 0.4.
    while (isAlive() && !isLastLoop() && (reachesEnd || loopShare() >= 1)) {
        FinishLoop(false);
    }
    if (reachesEnd) {
        FinishLoop(true);
    } else {
        ShowLoopAt(loopShare());
    }
}

void TweenNode::ShowLoopAt(double timeShare) {
    if (isAlive()) {
        const bool runsBackwards = m_Settings.looping == Looping::Yoyo && m_Loop % 2 == 1;
        Show(m_Settings.easing(runsBackwards ? 1 - timeShare : timeShare));
    }
    if (isAlive()) {
        m_Settings.stepped();
    }
}

void TweenNode::FinishLoop(bool isLast) {
    ShowLoopAt(1);
    if (isAlive()) {
        m_Settings.looped();
    }
    if (!isAlive()) {
        return;
    }
    if (isLast) {
        // A timeline may play this node again. Any other node dies first, so done already sees a
        // dead tween.
        if (!m_IsNested) {
            Kill();
        }
        m_Settings.done();
        return;
    }
    ++m_Loop;
    if (m_Settings.looping != Looping::Yoyo) {
        StartOver(m_Settings.looping);
    }
}

void TweenNode::Rewind(Looping looping) {
    m_IsAtEnd = false;
    // A node that never started has no start value to go back to, and StartOver could read one too
    // early.
    if (std::exchange(m_HasStarted, false) && isAlive()) {
        StartOver(looping);
    }
}

}  // namespace Zeb::Engine
