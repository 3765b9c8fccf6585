/*
 * Registers component and settings types of the UI in one call, and gives the table code a
 * function for translating texts again. The work lies in the registries it fills; the function
 * itself keeps no state. Types are passed as template arguments, so a new one needs both its
 * header above and a place in one of the lists.
 */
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
#include "ui/toolkit/effects/AlphaGradient.h"
#include "ui/toolkit/effects/EffectMask.h"
#include "ui/toolkit/effects/MeshHolder.h"
#include "ui/toolkit/effects/MeshUpdater.h"
#include "ui/toolkit/effects/SetFlowLight.h"
#include "ui/toolkit/effects/SwitchAnimShaderEffect.h"
#include "ui/toolkit/effects/UIAnim.h"
#include "ui/toolkit/effects/UIMeshModify.h"
#include "ui/toolkit/effects/WaterWaveEffect.h"
#include "ui/toolkit/labels/NumberUpdateAnim.h"
#include "ui/toolkit/labels/ProgressWidgets.h"
#include "ui/toolkit/labels/TextCountChanger.h"
#include "ui/toolkit/labels/TimeLabel.h"
#include "ui/toolkit/labels/ToggleExtend.h"
#include "ui/toolkit/layout/Adjusters.h"
#include "ui/toolkit/layout/WorldUI.h"
#include "ui/toolkit/panels/ColorFadeTransition.h"
#include "ui/toolkit/panels/ExitPanel.h"
#include "ui/toolkit/panels/LuaPanel.h"
#include "ui/toolkit/panels/MsgBoxPanel.h"
#include "ui/toolkit/panels/TipsPanel.h"
#include "ui/toolkit/popups/PopButton.h"
#include "ui/toolkit/popups/PopupAction.h"
#include "ui/toolkit/popups/PopupMenu.h"
#include "ui/toolkit/popups/PositionAdjuster.h"
#include "ui/toolkit/scroll/ScrollRectAutoAdjustPosition.h"
#include "ui/toolkit/scroll/ScrollRectProtect.h"
#include "ui/toolkit/tween/FlipAnim.h"
#include "ui/toolkit/tween/TweenBehaviour.h"

namespace Zeb {

// Nothing here runs by itself at program start: the call has to come before anything looks up one
// of these types in the registries.
void RegisterUITypes() {
    // Only the function's address is handed over; it is not called here.
    AbstractTableModule::SetReTranslation(&AutoTranslation::ReTranslationAll);
    RegisterComponents<UIRoot, SortingOrderObserver, AutoTranslation>();
    // FloatMessageItem has no include of its own name and arrives through another header, as do
    // UListItemView and CustomPopopMeau below. An include that looks unused may therefore still be
    // needed.
    RegisterComponents<LogoPanel, MaskPanel, FloatMessagePanel, FloatMessageItem>();
    RegisterComponents<USimpleListView, UGridListView, IUListItemView, UListItemView, ListViewDragBinding>();
    // Settings assets derive from SettingsAsset and not from Component, so they take a
    // registration of their own.
    SettingsAsset::Register<CustomColorConfig, ColorConfig>();

    // The toolkit.
    RegisterComponents<ExitPanel, LuaPanel, MsgBoxPanel, ColorFadeTransition, TipsPanel>();
    RegisterComponents<RectTransformModify, SizeAdjuster, CameraSizeAdjuster, WorldUIBindPos>();
    RegisterComponents<ScrollRectAutoAdjustPosition, ScrollRectProtect, PositionTweenBehaviour, FlipAnim>();
    RegisterComponents<PopupMenu, CustomPopopMeau, PopupAction, PopButton, PositionAdjuster>();
    RegisterComponents<NumberUpdateAnim, TextCountChanger, TimeLabel>();
    RegisterComponents<MultiStepProgressBar, ProgressPositionSetter, ToggleExtend>();
    RegisterComponents<SetFlowLight, SwitchAnimShaderEffect, EffectMask, WaterWaveEffect>();
    RegisterComponents<UIMeshModify, AlphaGradient, UIAnim, MeshUpdater>();
    // MeshHolder is registered as a settings asset, unlike the components whose headers lie beside
    // it.
    SettingsAsset::Register<MeshHolder>();
}

}  // namespace Zeb
