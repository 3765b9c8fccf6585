#pragma once

#include <string_view>

#include "core/Run.h"
#include "ui/toolkit/popups/FoldingMenu.h"

namespace Zeb {

/// Fans sub-buttons out in a row. They are the children of the context root, taken into use from the last backwards.
class PopupMenu : public FoldingMenu {
public:
    static void Describe(Fields<PopupMenu>& fields);

    void Pop() override;
    void Pull() override;

    /// False when every child is in use. The name goes to the sub-button's child "Text".
    bool AddSubButton(std::string_view name, const Run<>& onClick);
    /// Null when every child is in use.
    SceneObject* AddCustomSubButton(const Run<>& onClick);
    void ResetSubButtons() { m_ButtonCount = 0; }
    void setControllerButtonText(std::string_view text);

protected:
    void Awake() override;
    /// The gap between the controller and the row.
    virtual float firstGap() const { return 5; }
    void UseAllChildren() { m_ButtonCount = m_ContextRoot ? m_ContextRoot->childCount() : 0; }

private:
    /// Calls `move` with each sub-button in use, nearest first, and hides the others. `move` gives its duration.
    void Arrange(eState state, const std::function<float(SceneObject&)>& move);

    Vec3 m_Direction = AXIS_Y;
    Handle<SceneObject> m_ContextRoot;
    float m_AnimSpeed = DEFAULT_SPEED;
    Handle<Button> m_ControllerButton;
    Handle<Image> m_DirImage;
    int m_ButtonCount = 0;
};

/// A popup menu whose template has set up all of its sub-buttons.
class CustomPopopMeau final : public PopupMenu {
    void Awake() override;
    float firstGap() const override { return 4; }
};

}  // namespace Zeb
