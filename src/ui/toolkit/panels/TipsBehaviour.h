#pragma once

#include <span>
#include <vector>

#include "core/Prelude.h"
#include "engine/widgets/events/GraphicRaycaster.h"

namespace Zeb {

/// Notices a tap that starts and ends outside its own objects, the white ones.
class TipsBehaviour : public Component {
public:
    static void Describe(Fields<TipsBehaviour>& fields);

    /// With `findRaycaster`, the nearest raycaster above the object is asked too.
    void AddWhiteObject(SceneObject* white, bool findRaycaster);
    void AddGraphicRaycaster(GraphicRaycaster* raycaster);
    void AddGraphicRaycaster(std::span<GraphicRaycaster* const> raycasters);

protected:
    void Awake() override;
    virtual void OnClickEmptyArea() {}

private:
    void Update() override;
    void OnDisable() override { m_HasDown = false; }
    bool IsPointerInEmptyArea();

    std::vector<Handle<GraphicRaycaster>> m_GraphicRayCasterList;
    std::vector<Handle<SceneObject>> m_WhiteObjectList;
    bool m_HasDown = false;
};

}  // namespace Zeb
