#pragma once

/// The guides of the tutorial that features wait for, and that a guide table must therefore hold.
namespace Zeb::GuideId {

inline constexpr int FIRST_CUTS = 1;
inline constexpr int FIRST_UPGRADE = 2;
inline constexpr int FIRST_LEVEL_UP = 3;

}  // namespace Zeb::GuideId
