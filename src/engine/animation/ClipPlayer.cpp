/*
 * Drives a single playhead over its object. OnEnable and Play each set up a new playhead and show
 * its first pose through SetNormalizedTime, and Update moves it on by the frame's time. A null
 * clip in the playhead is what marks the player as stopped.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/system/Clock.h"
#include "engine/system/EngineLog.h"

namespace Zeb::Engine {

void ClipPlayer::Describe(Fields<ClipPlayer>& fields) {
    fields.Add("clip", &ClipPlayer::m_Clip);
    fields.Add("clips", &ClipPlayer::m_Clips);
}

void ClipPlayer::OnEnable() {
    m_Playhead = {m_Clip};
    SetNormalizedTime(0);
}

bool ClipPlayer::Play(std::string_view name) {
    const auto found = m_Clips.find(name);
    if (found == m_Clips.end()) {
        EngineLog::Warning(fmt::format("{} has no clip called {}", object().path(), name));
        return false;
    }
    // Time and speed fall back to their defaults, 0 and 1, so a SetSpeed meant for this clip has
    // to come after Play.
    m_Playhead = {found->second};
    SetNormalizedTime(0);
    return true;
}

void ClipPlayer::SetNormalizedTime(float time) {
    m_Playhead.normalizedTime = time;
    m_Playhead.Advance(object(), 0);
}

void ClipPlayer::Update() {
    // Dropping the clip ends isPlaying but leaves the object in its last pose.
    if (!m_Playhead.Advance(object(), Clock::deltaTime())) m_Playhead.clip = nullptr;
}

}  // namespace Zeb::Engine
