#pragma once

#include "core/Prelude.h"
#include "engine/scene/SceneObject.h"

namespace Zeb {

/// Bases for components that stand for the two ends of a service.
class AbstractServer : public Component {};
class AbstractClient : public Component {};

}  // namespace Zeb
