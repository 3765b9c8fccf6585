/*
 * Blends keyframes into local transforms and moves a play position along them. Playhead::Advance
 * turns seconds into a fraction of the clip's length, then Sample writes the value that ValueAt
 * blends for each track. The clip keeps no playing state, so the position lives in the Playhead
 * alone.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace Zeb::Engine {
namespace {

// Needs at least one key, which Sample ensures. Before the first key and after the last, that
// key's value holds.
Vec3 ValueAt(const std::vector<AnimationClip::Key>& keys, float time) {
    const auto next = std::ranges::find_if(keys, [time](const auto& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const auto& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    // The divisor is above 0 even where keys share a time, since last.time <= time < next->time.
    // Linear keys of 0 at 0 s and 10 at 2 s give share 0.25 at 0.5 s, so 2.5.
    const double share = Easing{next->ease}((time - last.time) / (next->time - last.time));
    return Lerp(last.value, next->value, static_cast<float>(share));
}

}  // namespace

void AnimationClip::Key::Describe(Fields<Key>& fields) {
    fields.Add("time", &Key::time);
    fields.Add("value", &Key::value);
    fields.Add("ease", &Key::ease);
}

void AnimationClip::Track::Describe(Fields<Track>& fields) {
    fields.Add("path", &Track::path);
    fields.Add("property", &Track::property);
    fields.Add("keys", &Track::keys);
}

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    fields.Add("loops", &AnimationClip::m_Loops);
    fields.Add("tracks", &AnimationClip::m_Tracks);
}

float AnimationClip::length() const {
    float length = 0;
    for (const Track& track : m_Tracks) {
        if (!track.keys.empty()) length = std::max(length, track.keys.back().time);
    }
    return length;
}

void AnimationClip::Sample(SceneObject& root, float time) const {
    for (const Track& track : m_Tracks) {
        const SceneObject* object = track.path.empty() ? &root : root.Find(track.path);
        if (!object || track.keys.empty()) continue;
        const Vec3 value = ValueAt(track.keys, time);
        switch (track.property) {
            case AnimatedProperty::Position: object->transform().SetLocalPosition(value); break;
            case AnimatedProperty::Rotation: object->transform().SetLocalEulerAngles(value); break;
            case AnimatedProperty::Scale: object->transform().SetLocalScale(value); break;
        }
    }
}

bool Playhead::Advance(SceneObject& root, float seconds) {
    if (!clip) return false;
    const float length = clip->length();
    // Without a length there is nothing to divide by, so the clip counts as at its end.
    const float reached = length > 0 ? normalizedTime + seconds * speed / length : 1;
    normalizedTime = clip->loops() ? Wrap(reached, 1) : Clamp01(reached);
    clip->Sample(root, normalizedTime * length);
    // Tested before wrapping or clamping: from 0.9 of a 2 s clip, 0.4 s at speed 1 reaches 1.1.
    // Speed 0 never runs out.
    const bool hasRunOut = (speed > 0 && reached >= 1) || (speed < 0 && reached <= 0);
    return clip->loops() || !hasRunOut;
}

}  // namespace Zeb::Engine
