#pragma once

#include <string>
#include <vector>

#include "engine/system/Handle.h"
#include "engine/system/Math.h"
#include "tutorial/directives/Directives.h"

// The commands that point at, lift or hold a widget. Each takes its widget from a UI node finder, given as "#n", when
// it starts; without one, or when nothing is found, it does nothing until it is finished.

namespace Zeb {

namespace Engine {
class Button;
class SceneObject;
class Canvas;
class GraphicRaycaster;
}  // namespace Engine

/// Lets only the widget take a touch, and ends the step when a touch is released on it: the widget's own click then
/// follows, once the step has ended.
class ButtonHackCommand final : public AbstractGuideCommand {
public:
    void SetParam(const GuideParams& params) override;

private:
    void OnStart() override;
    void OnFinish(bool forceClean) override;
    void CheckTouch();
    bool IsPointerOnNode() const;

    std::shared_ptr<IUINodeFinder> m_Finder;
    Handle<RectTransform> m_TargetButton;
    bool m_HasDown = false;
    /// One list for all of them, since only one looks at a time.
    static inline std::vector<SceneObject*> m_Result;
};

/// Ends the step when the widget's button is clicked.
class ButtonCommand : public AbstractGuideCommand {
public:
    void SetParam(const GuideParams& params) override;

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    void OnClick();

    std::shared_ptr<IUINodeFinder> m_Finder;
    Handle<Button> m_TargetButton;
};

/// Draws the widget above the highlight mask, and lets it take touches there.
class HighlightUICommand final : public AbstractGuideCommand {
public:
    void SetParam(const GuideParams& params) override;

private:
    void OnStart() override;
    void OnFinish(bool forceClean) override;
    /// The mask's sorting order, whenever it changes.
    void OnMaskSortingOrder(int order);
    void OnReapplyTimer();
    void ApplyOrder();

    std::shared_ptr<IUINodeFinder> m_Finder;
    bool m_NeedClose = true;
    Handle<Canvas> m_Canvas;
    int m_CanvasPreSortingOrder = -1;
    bool m_CanvasPreOverride = false;
    bool m_IsCreateCanvas = false;
    Handle<GraphicRaycaster> m_GraphicRaycaster;
    bool m_IsCreateGraphicRaycaster = false;
    int m_PanelOrder = 0;
    int m_Timer = -1;
};

/// Points the tutorial's hand at the widget, with an optional tip.
class GuideHandCommand : public AbstractGuideCommand {
public:
    void SetParam(const GuideParams& params) override;

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    std::shared_ptr<IUINodeFinder> m_Finder;
    bool m_NeedClose = true;
    Vec3 m_Offset{0};
    Vec3 m_MoveTo{0};
    Vec3 m_TipPosition{0};
    std::string m_TipText;
};

}  // namespace Zeb
