#include "ads/AdTypes.h"

namespace Zeb {

void RegisterAdTypes() {}

}  // namespace Zeb
