#pragma once

#include <string>

#include "engine/system/Handle.h"
#include "tutorial/directives/Directives.h"

namespace Zeb {

/// Finds a widget of an open panel by the panel's short name and a path of child names below it.
class UINodeFinder final : public IUINodeFinder {
public:
    void SetParam(const GuideParams& params) override;
    /// The search flag changes nothing: the panel is looked at afresh each time.
    RectTransform* FindNode(bool search) override;
    /// "Panel:{0},UI:{1}".
    std::string ToString() const;

    /// Null unless the panel is open and the node, when a path is given, is a widget whose own active flag is on.
    static RectTransform* FindTransformInPanel(std::string_view panelName, std::string_view nodePath);

private:
    std::string m_TargetPanel;
    std::string m_TargetUINode;
    Handle<RectTransform> m_Result;
};

}  // namespace Zeb
