#include "ui/UITypes.h"

#include "tables/toolkit/AbstractTableModule.h"
#include "ui/color/ColorModule.h"
#include "ui/common/LogoPanel.h"
#include "ui/common/MaskPanel.h"
#include "ui/layout/SortingOrderObserver.h"
#include "ui/lists/IUListItemView.h"
#include "ui/lists/UGridListView.h"
#include "ui/lists/USimpleListView.h"
#include "ui/panels/UIRoot.h"
#include "ui/text/AutoTranslation.h"
#include "ui/toast/FloatMessagePanel.h"
#include "ui/toolkit/layout/Adjusters.h"
#include "ui/toolkit/layout/WorldUI.h"
#include "ui/toolkit/panels/ExitPanel.h"
#include "ui/toolkit/panels/LuaPanel.h"
#include "ui/toolkit/scroll/ScrollRectAutoAdjustPosition.h"
#include "ui/toolkit/scroll/ScrollRectProtect.h"
#include "ui/toolkit/tween/FlipAnim.h"
#include "ui/toolkit/tween/TweenBehaviour.h"

namespace Zeb {

void RegisterUITypes() {
    AbstractTableModule::SetReTranslation(&AutoTranslation::ReTranslationAll);
    RegisterComponents<UIRoot, SortingOrderObserver, AutoTranslation>();
    RegisterComponents<LogoPanel, MaskPanel, FloatMessagePanel, FloatMessageItem>();
    RegisterComponents<USimpleListView, UGridListView, IUListItemView, UListItemView, ListViewDragBinding>();
    SettingsAsset::Register<CustomColorConfig, ColorConfig>();

    // The toolkit.
    RegisterComponents<ExitPanel, LuaPanel>();
    RegisterComponents<RectTransformModify, SizeAdjuster, CameraSizeAdjuster, WorldUIBindPos>();
    RegisterComponents<ScrollRectAutoAdjustPosition, ScrollRectProtect, PositionTweenBehaviour, FlipAnim>();
}

}  // namespace Zeb
