#pragma once

/// The engine layers that the game gives a meaning to.
namespace Zeb::LayerDefine {

inline constexpr int LAYER_UI = 5;
inline constexpr int LAYER_FLOOR = 8;
inline constexpr int LAYER_AVATAR_SHOW = 9;
inline constexpr int LAYER_HIDE_UI = 10;
inline constexpr int LAYER_NPC = 11;
inline constexpr int LAYER_PLAYER = 12;
inline constexpr int LAYER_AR = 20;

}  // namespace Zeb::LayerDefine
