/*
 * Turns a panel name and a node path into a widget: the name gives an id, the id an open panel,
 * and the path a child below it. Each step that fails ends the search with null, and FindNode
 * keeps the latest outcome in a handle.
 */
#include "tutorial/triggers/UINodeFinder.h"

#include "core/log/Log.h"
#include "engine/widgets/RectTransform.h"
#include "ui/panels/AbstractPanel.h"
#include "ui/panels/UIMgr.h"
#include "ui/registry/UIDataTable.h"

namespace Zeb {

void UINodeFinder::SetParam(const GuideParams& params) {
    if (params.empty()) {
        Log::w("UINodeFinder Init With Invalid Param.");
        return;
    }
    // A parameter that is not a text leaves the former name in place.
    if (const std::string* panel = params.Text(0)) m_TargetPanel = *panel;
    if (const std::string* node = params.Text(1)) m_TargetUINode = *node;
}

RectTransform* UINodeFinder::FindNode(bool /*search*/) {
    m_Result = FindTransformInPanel(m_TargetPanel, m_TargetUINode);
    return m_Result.get();
}

std::string UINodeFinder::ToString() const {
    return fmt::format("Panel:{0},UI:{1}", m_TargetPanel, m_TargetUINode);
}

RectTransform* UINodeFinder::FindTransformInPanel(std::string_view panelName, std::string_view nodePath) {
    const int uiID = UIDataTable::PanelName2UIID(panelName);
    if (uiID < 0 || !UIMgr::Existing()) return nullptr;
    const AbstractPanel* panel = UIMgr::S()->FindPanel(uiID);
    if (!panel) return nullptr;
    // An empty path means the panel's own root, whose active flag is not looked at.
    if (nodePath.empty()) return RectTransform::Of(&panel->object());
    const SceneObject* node = panel->object().Find(nodePath);
    return node && node->activeSelf() ? RectTransform::Of(node) : nullptr;
}

}  // namespace Zeb
