#pragma once

#include <vector>

#include "engine/assets/Bundle.h"
#include "engine/scene/SceneObject.h"

namespace Zeb::Preview {

/// Puts objects, described as in a template, into the scene. They may name anything in the package. Only the engine's
/// components are kept: the game's own would expect a running game, and could touch the player's data.
Engine::SceneObject& Stage(const Engine::Json::Array& items);

/// Every bundle of the package beside the program, open.
std::vector<Engine::AssetRef<Engine::Bundle>> OpenBundles();

}  // namespace Zeb::Preview
