#pragma once

#include <string_view>

/// The tags by which the blade and the conveyor tell the objects on the road apart.
namespace Zeb::ItemTags {

inline constexpr std::string_view FRUIT = "Fruit";
inline constexpr std::string_view GOLD_BOX = "GoldBoxes";
inline constexpr std::string_view FRUIT_BOX = "FruitBoxes";
inline constexpr std::string_view WEAPON_BOX = "WeaponBoxes";
inline constexpr std::string_view EFFECT = "Effect";

}  // namespace Zeb::ItemTags
