#include "ui/UITypes.h"

namespace Zeb {

void RegisterUITypes() {}

}  // namespace Zeb
