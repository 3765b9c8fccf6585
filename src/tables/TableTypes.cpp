#include "tables/TableTypes.h"

namespace Zeb {

void RegisterTableTypes() {}

}  // namespace Zeb
