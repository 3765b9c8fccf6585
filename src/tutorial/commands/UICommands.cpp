/*
 * Implements the commands that work on a widget. SetParam only stores the finder; OnStart asks it
 * for the widget, and OnFinish undoes what OnStart did to panels, components and subscriptions.
 * The two button commands end the step themselves, one by reading the pointer on every update and
 * the other by listening to the button. The highlight and hand commands never end it: they open an
 * overlay panel and leave the ending to something else. Widgets and components are kept in handles
 * and tested again before use, since they may go away while the step runs.
 */
#include "tutorial/commands/UICommands.h"

#include <stdexcept>

#include "core/AppLoopMgr.h"
#include "core/helpers/Helper.h"
#include "core/log/Log.h"
#include "core/time/Timer.h"
#include "engine/input/Input.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/events/GraphicRaycaster.h"
#include "engine/widgets/events/Pointer.h"
#include "ui/panels/AbstractPanel.h"
#include "ui/panels/UIMgr.h"

namespace Zeb {
namespace {

constexpr float ORDER_REAPPLY_SECONDS = 0.1F;

std::shared_ptr<IUINodeFinder> FinderOf(const GuideParams& params) {
    return params.Object<IUINodeFinder>(0);
}

/// What the finder finds now. A command that was given no finder says so, and does nothing.
RectTransform* FindNode(const std::shared_ptr<IUINodeFinder>& finder, std::string_view command) {
    if (!finder) Log::e("{0} has no UI node finder as its first parameter, and does nothing.", command);
    return finder ? finder->FindNode(false) : nullptr;
}

}  // namespace

void ButtonHackCommand::SetParam(const GuideParams& params) {
    m_Finder = FinderOf(params);
}

void ButtonHackCommand::OnStart() {
    m_TargetButton = FindNode(m_Finder, "ButtonHackCommand");
    if (!m_TargetButton) return;
    m_HasDown = false;
    // The panels stop taking input, so from here CheckTouch reads the pointer itself and passes
    // the events on to this one widget.
    UIMgr::S()->setTopPanelHideMask(PanelHideMask::UnInteractive);
    AppLoopMgr::S()->onUpdate += Bind(this, &ButtonHackCommand::CheckTouch);
}

void ButtonHackCommand::OnFinish(bool /*forceClean*/) {
    if (UIMgr::Existing()) UIMgr::S()->setTopPanelHideMask(PanelHideMask::None);
    if (AppLoopMgr::Existing()) AppLoopMgr::S()->onUpdate -= Bind(this, &ButtonHackCommand::CheckTouch);
    m_HasDown = false;
}

void ButtonHackCommand::CheckTouch() {
    // Ending the step runs other code, so the click below goes through this local handle, which is
    // tested again after FinishStep.
    const Handle<RectTransform> node = m_TargetButton;
    if (!node) {
        AppLoopMgr::S()->onUpdate -= Bind(this, &ButtonHackCommand::CheckTouch);
        return;
    }
    const PointerEvent event{Input::pointerPosition(), Input::pointerPosition()};
    if (Input::WasPointerPressed() && IsPointerOnNode()) {
        m_HasDown = true;
        Pointer::SendDown(node->object(), event);
    }
    // A release counts only after a press that began on the widget; a touch that slides onto it
    // from elsewhere is ignored.
    if (!m_HasDown || !Input::WasPointerReleased()) return;
    m_HasDown = false;
    Pointer::SendUp(node->object(), event);
    // A press on the widget that is released outside it sends down and up but no click. The step
    // goes on, and the player can try again.
    if (!IsPointerOnNode()) return;
    // The step ends first, so that what the click opens is not taken for part of it.
    FinishStep();
    if (node) Pointer::SendClick(node->object(), event);
}

bool ButtonHackCommand::IsPointerOnNode() const {
    const auto* raycaster = m_TargetButton->object().GetComponentInParent<GraphicRaycaster>();
    if (!raycaster) return false;
    raycaster->Raycast(Input::pointerPosition(), m_Result);
    bool onNode = false;
    // A hit on the widget or on something inside it, such as its label, is enough, wherever it
    // stands in the list. Other objects hit at the same point do not block it.
    for (auto hit = m_Result.rbegin(); hit != m_Result.rend() && !onNode; ++hit) {
        onNode = (*hit)->IsWithin(m_TargetButton->object());
    }
    // The list is shared by all these commands, so it is left without pointers to objects that may
    // be destroyed later.
    m_Result.clear();
    return onNode;
}

void ButtonCommand::SetParam(const GuideParams& params) {
    m_Finder = FinderOf(params);
}

void ButtonCommand::OnStart() {
    const RectTransform* node = FindNode(m_Finder, "ButtonCommand");
    m_TargetButton = node ? node->object().GetComponent<Button>() : nullptr;
    if (m_TargetButton) m_TargetButton->onClick += Bind(this, &ButtonCommand::OnClick);
}

void ButtonCommand::OnFinish(bool /*forceClean*/) {
    if (m_TargetButton) m_TargetButton->onClick -= Bind(this, &ButtonCommand::OnClick);
    m_TargetButton = nullptr;
}

void ButtonCommand::OnClick() {
    // Unsubscribed before the step ends, so a second click cannot end the step again. OnFinish
    // then finds no button and has nothing left to remove.
    if (m_TargetButton) m_TargetButton->onClick -= Bind(this, &ButtonCommand::OnClick);
    m_TargetButton = nullptr;
    FinishStep();
}

void HighlightUICommand::SetParam(const GuideParams& params) {
    if (params.empty()) {
        Log::w("HighlightUICommand Init With Invalid Param.");
        return;
    }
    m_Finder = FinderOf(params);
    if (const std::string* close = params.Text(1)) m_NeedClose = Helper::String2Bool(*close);
}

void HighlightUICommand::OnStart() {
    RectTransform* node = FindNode(m_Finder, "HighlightUICommand");
    if (!node) return;
    SceneObject& object = node->object();
    m_Canvas = object.GetComponent<Canvas>();
    // Remembers whether the canvas is ours: OnFinish destroys one that was added here, but gives
    // one that was already there its old order and override back.
    m_IsCreateCanvas = !m_Canvas;
    if (m_IsCreateCanvas) {
        m_Canvas = &object.AddComponent<Canvas>();
        m_Canvas->SetOverrideSorting(true);
        m_CanvasPreSortingOrder = -1;
    } else {
        m_CanvasPreSortingOrder = m_Canvas->sortingOrder();
        m_CanvasPreOverride = m_Canvas->overrideSorting();
    }
    m_GraphicRaycaster = object.GetComponent<GraphicRaycaster>();
    m_IsCreateGraphicRaycaster = !m_GraphicRaycaster;
    if (m_IsCreateGraphicRaycaster) {
        m_GraphicRaycaster = &object.AddComponent<GraphicRaycaster>();
        // The panel's state is applied to the new raycaster at the next sort, like to its own.
        if (const auto* panel = object.GetComponentInParent<AbstractPanel>()) {
            UIMgr::S()->SetPanelStateDirtyByPanelId(panel->panelID());
        }
    }
    // The canvas is not raised yet. Its order depends on the mask's, which arrives through
    // OnMaskSortingOrder.
    UIMgr::S()->OpenTopPanel(EngineUI::HighlightMaskPanel, nullptr,
                             EventArgs::Of(Run<int>(Bind(this, &HighlightUICommand::OnMaskSortingOrder))));
}

void HighlightUICommand::OnMaskSortingOrder(int order) {
    // The mask may stay open after this command has finished, so a report can still come when
    // there is no canvas to sort.
    if (!m_Canvas) return;
    m_PanelOrder = order;
    // ApplyOrder posts a new timer each time, so the pending one is cancelled first. Otherwise
    // every report from the mask would add another repeating chain.
    Timer::Cancel(std::exchange(m_Timer, -1));
    ApplyOrder();
}

void HighlightUICommand::OnReapplyTimer() {
    // This timer has fired, so its id must not be cancelled later.
    m_Timer = -1;
    ApplyOrder();
}

void HighlightUICommand::ApplyOrder() {
    if (!m_Canvas) return;
    m_Canvas->SetOverrideSorting(true);
    // One above the mask: with the mask at 200 the widget is drawn at 201.
    m_Canvas->SetSortingOrder(m_PanelOrder + 1);
    // The panels may sort again at any time, and a widget's canvas is not one of theirs.
    m_Timer = Timer::S()->Post2Scale(Bind(this, &HighlightUICommand::OnReapplyTimer), ORDER_REAPPLY_SECONDS);
}

void HighlightUICommand::OnFinish(bool forceClean) {
    // With m_NeedClose off, the mask stays open after a normal finish, for example for a following
    // step that highlights something else. A forced clean closes it regardless.
    if ((m_NeedClose || forceClean) && UIMgr::Existing()) UIMgr::S()->ClosePanelAsUIID(EngineUI::HighlightMaskPanel);
    if (m_IsCreateGraphicRaycaster && m_GraphicRaycaster) Destroy(m_GraphicRaycaster.get());
    m_GraphicRaycaster = nullptr;
    if (m_IsCreateCanvas && m_Canvas) {
        Destroy(m_Canvas.get());
    } else if (m_Canvas) {
        // Puts back both values saved in OnStart, as ApplyOrder has overwritten them.
        m_Canvas->SetSortingOrder(m_CanvasPreSortingOrder);
        m_Canvas->SetOverrideSorting(m_CanvasPreOverride);
    }
    m_Canvas = nullptr;
    // Stops the repeating timer, so that a later start does not run beside an old chain.
    Timer::Cancel(std::exchange(m_Timer, -1));
}

void GuideHandCommand::SetParam(const GuideParams& params) {
    if (params.empty()) {
        Log::w("GuideHandCommand Init With Invalid Param.");
        return;
    }
    m_Finder = FinderOf(params);
    const auto text = [&params](std::size_t index) -> const std::string& {
        const std::string* value = params.Text(index);
        // Throwing ends the reading at the first bad position. If parameter 2 is not a text, the
        // close flag from parameter 1 is kept, while the offset and all that follows keep their
        // earlier values.
        if (!value) throw std::invalid_argument(fmt::format("parameter {} of a hand is not a text", index));
        return *value;
    };
    try {
        if (params.size() >= 2) m_NeedClose = Helper::String2Bool(text(1));
        // Vectors are written like "10|20|0", because a comma would already have split them into
        // separate parameters.
        if (params.size() >= 3) m_Offset = Helper::String2Vector3(text(2), '|');
        if (params.size() >= 4) m_MoveTo = Helper::String2Vector3(text(3), '|');
        if (params.size() >= 5) m_TipPosition = Helper::String2Vector3(text(4), '|');
        m_TipText = params.size() >= 6 ? text(5) : "";
    } catch (const std::exception& error) {
        Log::e(error);
    }
}

void GuideHandCommand::OnStart() {
    RectTransform* node = FindNode(m_Finder, "GuideHandCommand");
    if (!node) return;
    // The widget is passed as a handle and not as a raw pointer, since the panel may outlast it.
    UIMgr::S()->OpenTopPanel(EngineUI::GuideHandPanel, nullptr,
                             EventArgs::Of(Handle<RectTransform>(node), m_Offset, m_MoveTo, m_TipPosition, m_TipText));
}

void GuideHandCommand::OnFinish(bool forceClean) {
    if ((m_NeedClose || forceClean) && UIMgr::Existing()) UIMgr::S()->ClosePanelAsUIID(EngineUI::GuideHandPanel);
}

}  // namespace Zeb
