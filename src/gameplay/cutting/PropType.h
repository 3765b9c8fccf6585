#pragma once

#include "engine/system/Names.h"

namespace Zeb {

/// What a reward box holds. It is the first parameter of `EventID::BoxesOpen`; the second is the amount (`BigInteger`)
/// for gold, and otherwise the index (`int`) of a record that the player does not own yet.
ZEB_ENUM(PropType, None, Gold, Fruit, Weapon);

}  // namespace Zeb
