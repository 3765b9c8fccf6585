#pragma once

#include "engine/animation/Skeleton.h"
#include "resources/loading/ResLoader.h"

namespace Zeb::GameExtensions {

/// Rebuilds the skeleton from the named resource, or empties it when that is no skeleton data.
inline void LoadSpinAnimSkeleton(Skeleton& skeleton, ResLoader& loader, std::string_view name) {
    skeleton.SetData(loader.LoadSync<SkeletonData>(name));
    skeleton.Rebuild();
}

}  // namespace Zeb::GameExtensions
