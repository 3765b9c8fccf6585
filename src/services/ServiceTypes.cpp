#include "services/ServiceTypes.h"

namespace Zeb {

void RegisterServiceTypes() {}

}  // namespace Zeb
