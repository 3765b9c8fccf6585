#pragma once

namespace Zeb {

namespace Engine {}

/// The game is written in the engine's vocabulary, without a prefix.
using namespace Engine;

}  // namespace Zeb
