#include "ui/panels/AbstractAnimPanel.h"

#include "core/log/Log.h"
#include "engine/widgets/animation/AnimatedElement.h"

namespace Zeb {

void AbstractAnimPanel::OnUIInit() {
    // Bound to this panel, these end with it.
    if (auto* element = GetComponent<AnimatedElement>()) {
        element->onShowStart += Bind(this, &AbstractAnimPanel::OnPanelShowBegin);
        element->onShowFinish += Bind(this, &AbstractAnimPanel::OnPanelShowComplete);
        element->onHideStart += Bind(this, &AbstractAnimPanel::OnPanelHideBegin);
        element->onHideFinish += Bind(this, &AbstractAnimPanel::OnPanelHideComplete);
    }
    for (AnimatedElement* element : object().GetComponentsInChildren<AnimatedElement>()) {
        element->SetStartHidden(true);
        element->SetAnimateAtStart(false);
        element->Initialize();
    }
}

void AbstractAnimPanel::OnOpen() {
    AnimatedElement::ShowNamed(uiName());
}

void AbstractAnimPanel::BeforDestroy() {
    AbstractPanel::BeforDestroy();
    m_ShowSubElementCalls.clear();
    m_HideSubElementCalls.clear();
}

void AbstractAnimPanel::HideSelfWithAnim() {
    AnimatedElement::HideNamed(uiName());
}

void AbstractAnimPanel::OnPanelShowBegin() {
    Announce(" show in", m_OnShowBeginListener);
}

void AbstractAnimPanel::OnPanelShowComplete() {
    Announce(" end in", m_OnShowCompletedListener);
}

void AbstractAnimPanel::OnPanelHideBegin() {
    Announce(" show out", m_OnHideBeginListener);
}

void AbstractAnimPanel::OnPanelHideComplete() {
    Announce(" end out", m_OnHideCompletedListener);
}

void AbstractAnimPanel::Announce(std::string_view step, Run<>& listener) const {
    Log::i("{0}{1}", uiName(), step);
    std::exchange(listener, nullptr)();
}

void AbstractAnimPanel::ShowSubElements(const std::string& elementName, const Run<>& onComplete) {
    AnimateSubElements(elementName, onComplete, true);
}

void AbstractAnimPanel::HideSubElements(const std::string& elementName, const Run<>& onComplete) {
    AnimateSubElements(elementName, onComplete, false);
}

void AbstractAnimPanel::AnimateSubElements(const std::string& elementName, const Run<>& onComplete, bool show) {
    if (elementName == uiName()) return;
    SubElementCalls& calls = show ? m_ShowSubElementCalls : m_HideSubElementCalls;
    for (AnimatedElement* element : object().GetComponentsInChildren<AnimatedElement>()) {
        const bool isOwn = &element->object() == &object();
        if (isOwn || element->elementName() != elementName || element->isVisible() == show) continue;
        Run<>& finished = show ? element->onShowFinish : element->onHideFinish;
        finished -= std::exchange(calls[elementName], onComplete);
        finished += onComplete;
        show ? AnimatedElement::ShowNamed(elementName) : AnimatedElement::HideNamed(elementName);
    }
}

}  // namespace Zeb
