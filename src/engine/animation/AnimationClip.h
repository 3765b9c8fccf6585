#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/SettingsAsset.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"

namespace Zeb::Engine {

ZEB_ENUM(AnimatedProperty, Position, Rotation, Scale);

/// Keyframes for the local placement of an object and of those below it.
class AnimationClip final : public SettingsAsset {
public:
    struct Key {
        float time = 0;
        /// A rotation is Euler angles, blended as numbers: 0 to 720 is two turns.
        Vec3 value{0};
        /// How the value comes from the key before.
        Ease ease = Ease::Linear;

        static void Describe(Fields<Key>& fields);
    };

    struct Track {
        /// From the animated object; empty for that object itself.
        std::string path;
        AnimatedProperty property = AnimatedProperty::Position;
        /// In order of time.
        std::vector<Key> keys;

        static void Describe(Fields<Track>& fields);
    };

    static void Describe(Fields<AnimationClip>& fields);

    /// The time of the last key.
    float length() const;
    bool loops() const { return m_Loops; }

    /// Poses the object as at that time. A track whose object is missing is passed over.
    void Sample(SceneObject& root, float time) const;

private:
    bool m_Loops = false;
    std::vector<Track> m_Tracks;
};

using NamedClips = std::map<std::string, AssetRef<AnimationClip>, std::less<>>;

/// A place in a clip, and the speed at which it moves on.
struct Playhead {
    /// Null when nothing plays.
    AssetRef<AnimationClip> clip;
    /// 0 at the start of the clip, 1 at its end.
    float normalizedTime = 0;
    float speed = 1;

    /// Moves on and poses the object. False once a clip that does not loop has run out.
    bool Advance(SceneObject& root, float seconds);
};

}  // namespace Zeb::Engine
