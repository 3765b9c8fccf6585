#include "ui/UITypes.h"

#include "tables/toolkit/AbstractTableModule.h"
#include "ui/layout/SortingOrderObserver.h"
#include "ui/panels/UIRoot.h"
#include "ui/text/AutoTranslation.h"

namespace Zeb {

void RegisterUITypes() {
    AbstractTableModule::SetReTranslation(&AutoTranslation::ReTranslationAll);
    RegisterComponents<UIRoot, SortingOrderObserver, AutoTranslation>();
}

}  // namespace Zeb
