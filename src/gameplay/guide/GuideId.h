#pragma once

/// The guides of the tutorial, for the features that wait for one to finish.
namespace Zeb::GuideId {

inline constexpr int FIRST_CUTS = 1;
inline constexpr int FIRST_UPGRADE = 2;
inline constexpr int FIRST_LEVEL_UP = 3;

}  // namespace Zeb::GuideId
