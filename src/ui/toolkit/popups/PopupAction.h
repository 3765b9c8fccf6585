#pragma once

#include <vector>

#include "ui/toolkit/popups/FoldingMenu.h"

namespace Zeb {

/// Slides each of its items between two positions: the start while popped, as it is at first, and the end while pulled.
class PopupAction final : public FoldingMenu {
public:
    struct PopItem {
        static void Describe(Fields<PopItem>& fields);

        Vec3 startPos{0};
        Vec3 endPos{0};
        Handle<Transform> contextRoot;
        float animSpeed = DEFAULT_SPEED;
        Handle<Image> dirImage;
    };

    static void Describe(Fields<PopupAction>& fields);

    void Pop() override { Enter(eState::kPop, &PopItem::startPos); }
    void Pull() override { Enter(eState::kPull, &PopItem::endPos); }
    void OnClickControlButton() { OnClickSelf(); }

private:
    void Awake() override;
    void Enter(eState state, Vec3 PopItem::*destination);

    std::vector<PopItem> m_PopItemArray;
    Handle<Button> m_ControlButton;
};

}  // namespace Zeb
