#pragma once

#include "core/Prelude.h"
#include "engine/system/Callback.h"

namespace Zeb {

/// The game's callback value: `Run<>`, `Run<int>`, `Run<bool, IRes*>`. Make one with `Bind(this, &T::Method)`.
template <class... Args>
using Run = Callback<Args...>;

}  // namespace Zeb
