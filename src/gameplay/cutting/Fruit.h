#pragma once

#include "core/Prelude.h"
#include "engine/scene/SceneObject.h"

namespace Zeb::Engine {
class ParticleSystem;
}

namespace Zeb {

/// What every item on the road has, be it a fruit or a box.
class Fruit final : public Component {
public:
    static void Describe(Fields<Fruit>& fields);

    /// Takes the item's place in the player's list of fruit or of boxes, and gives its length.
    float InitRoot(int dataIndex);
    int GetDataIndex() const { return m_DataIndex; }
    /// Along the road.
    float GetFruitLength() const { return m_FruitLen; }

    /// Bursts a box, which then rides on unseen and cannot be hit again.
    void Open();
    /// Undoes an opening, and starts the idle effect.
    void Restore();

private:
    void SetSolid(bool solid);

    float m_FruitLen = 0;
    Handle<ParticleSystem> m_ParticleStay;
    int m_DataIndex = -1;
};

}  // namespace Zeb
