#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Template.h"

namespace Zeb::Engine {

/// A jointed figure: a template whose objects are its bones, carrying whatever is drawn, and the clips that move them.
struct SkeletonData final : SettingsAsset {
    AssetRef<Template> bones;
    NamedClips animations;

    static void Describe(Fields<SkeletonData>& fields);
};

/// Builds a figure below its object and animates it.
class Skeleton final : public Component {
public:
    static void Describe(Fields<Skeleton>& fields);

    const AssetRef<SkeletonData>& data() const { return m_Data; }
    /// Shows at the next Rebuild.
    void SetData(AssetRef<SkeletonData> data) { m_Data = std::move(data); }
    /// Replaces the figure, and whatever it was doing, with a fresh one in its starting animation.
    void Rebuild();

    /// Plays the figure's animations; null without a figure.
    ClipPlayer* player() const { return m_Player; }

private:
    void Awake() override { Rebuild(); }

    AssetRef<SkeletonData> m_Data;
    std::string m_StartingAnimation;
    Handle<ClipPlayer> m_Player;
};

}  // namespace Zeb::Engine
