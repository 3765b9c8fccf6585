#include "gameplay/GameplayTypes.h"

namespace Zeb {

void RegisterGameplayTypes() {}

}  // namespace Zeb
