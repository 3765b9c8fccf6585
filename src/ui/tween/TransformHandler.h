#pragma once

#include "core/Prelude.h"
#include "engine/scene/SceneObject.h"

namespace Zeb {

/// An object's turn about z as one number, which unlike an Euler angle does not wrap, so it can be tweened any way.
class TransformHandler final : public Trackable {
public:
    explicit TransformHandler(SceneObject* target) : m_Target(target) {}

    float degreeValue() const { return m_DegreeValue; }
    void setDegreeValue(float degrees) {
        m_DegreeValue = degrees;
        if (m_Target) m_Target->transform().SetLocalEulerAngles(AXIS_Z * degrees);
    }

private:
    Handle<SceneObject> m_Target;
    float m_DegreeValue = 0;
};

}  // namespace Zeb
