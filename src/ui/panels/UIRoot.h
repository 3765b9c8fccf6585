#pragma once

#include "engine/scene/SceneObject.h"
#include "ui/panels/PanelTypes.h"

namespace Zeb {

namespace Engine {
class Camera;
class Canvas;
}  // namespace Engine

/// The object under which all panels lie. It hands out their sort indices, and parking places for hidden ones.
class UIRoot final : public Component {
public:
    static constexpr int FLOAT_PANEL_INDEX = 20'000'001;
    static constexpr int GM_PANEL_INDEX = 20'000'000;
    static constexpr int TOP_PANEL_INDEX = 10'000'000;

    static void Describe(Fields<UIRoot>& fields);

    Transform* panelRoot() const { return m_PanelRoot; }
    Transform* hideRoot() const { return m_HideRoot; }
    Camera* uiCamera() const { return m_UICamera; }
    Canvas* rootCanvas() const { return m_RootCanvas; }

    int RequireNextPanelSortingOrder(PanelType type);
    /// Only the latest index of a band is taken back, so that those still in use stay unique.
    void ReleasePanelSortingOrder(int sortIndex);
    Vec3 RequireNextFreePos();
    void ReleaseFreePos(Vec3 position);

private:
    static constexpr int ORDER_STEP = 10;
    static constexpr float PARKING_STEP = 1000;

    Handle<Transform> m_PanelRoot;
    Handle<Transform> m_HideRoot;
    Handle<Camera> m_UICamera;
    Handle<Canvas> m_RootCanvas;
    int m_AutoPanelOrder = ORDER_STEP;
    int m_TopPanelOrder = TOP_PANEL_INDEX;
    Vec3 m_NextFreePos{5000, 5000, 0};
};

}  // namespace Zeb
