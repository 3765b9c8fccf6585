#pragma once

#include "engine/widgets/RectTransform.h"
#include "ui/panels/AbstractPanel.h"

namespace Zeb {

namespace Engine {
class Text;
}

/// The tutorial's pointing hand, with a tip of one line. The hand follows its target, so that it keeps pointing at a
/// widget that moves, such as a row of a list that scrolls.
class GuideHandPanel final : public AbstractPanel {
public:
    static void Describe(Fields<GuideHandPanel>& fields);

private:
    /// [0] the widget, [1] offset, [2] move-to, [3] the tip's position, [4] the tip.
    void OnPanelOpen(const EventArgs& args) override;
    void Update() override;
    void Place();

    Handle<RectTransform> m_HandImage;
    Handle<Text> m_TipText;
    Handle<RectTransform> m_Target;
    Vec3 m_OffsetPos{0};
    Vec3 m_MoveToPos{0, 15, 0};
    Vec3 m_OldPos{0};
};

}  // namespace Zeb
