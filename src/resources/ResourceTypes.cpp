#include "resources/ResourceTypes.h"

namespace Zeb {

void RegisterResourceTypes() {}

}  // namespace Zeb
