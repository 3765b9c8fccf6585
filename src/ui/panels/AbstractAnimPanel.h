#pragma once

#include <map>
#include <string>

#include "ui/panels/AbstractPanel.h"

namespace Zeb {

namespace Engine {
class AnimatedElement;
}

/// A panel that comes and goes with the animation of the AnimatedElement on its object. A class that overrides one
/// of these hooks calls this one's too.
class AbstractAnimPanel : public AbstractPanel {
public:
    /// Plays the way out; the panel closes itself from OnPanelHideComplete.
    void HideSelfWithAnim();
    /// Show or hide the elements of that name inside the panel.
    void ShowSubElements(const std::string& elementName, const Run<>& onComplete = {});
    void HideSubElements(const std::string& elementName, const Run<>& onComplete = {});

protected:
    void OnUIInit() override;
    void OnOpen() override;
    void BeforDestroy() override;

    virtual void OnPanelShowBegin();
    virtual void OnPanelShowComplete();
    virtual void OnPanelHideBegin();
    virtual void OnPanelHideComplete();

    /// Each is called once, at the next such step, and forgotten.
    Run<> m_OnShowBeginListener;
    Run<> m_OnHideBeginListener;
    Run<> m_OnShowCompletedListener;
    Run<> m_OnHideCompletedListener;

private:
    using SubElementCalls = std::map<std::string, Run<>>;

    void Announce(std::string_view step, Run<>& listener) const;
    void AnimateSubElements(const std::string& elementName, const Run<>& onComplete, bool show);

    SubElementCalls m_ShowSubElementCalls;
    SubElementCalls m_HideSubElementCalls;
};

}  // namespace Zeb
