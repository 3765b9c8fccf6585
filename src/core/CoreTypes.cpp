#include "core/CoreTypes.h"

namespace Zeb {

void RegisterCoreTypes() {}

}  // namespace Zeb
