#include "ui/UITypes.h"

#include "ui/layout/SortingOrderObserver.h"
#include "ui/panels/UIRoot.h"

namespace Zeb {

void RegisterUITypes() {
    RegisterComponents<UIRoot, SortingOrderObserver>();
}

}  // namespace Zeb
