#include "tutorial/TutorialTypes.h"

namespace Zeb {

void RegisterTutorialTypes() {}

}  // namespace Zeb
