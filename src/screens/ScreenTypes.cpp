#include "screens/ScreenTypes.h"

namespace Zeb {

void RegisterScreenTypes() {}

}  // namespace Zeb
