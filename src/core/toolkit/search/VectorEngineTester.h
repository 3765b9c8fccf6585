#pragma once

#include <deque>
#include <string>

#include "core/Prelude.h"
#include "core/toolkit/search/VectorEngine.h"
#include "engine/scene/Component.h"
#include "engine/system/Math.h"

namespace Zeb {

/// A named point in space.
class VectorDataTester final : public VectorData {
public:
    VectorDataTester(std::string pointName, float a, float b, float c) : name(std::move(pointName)) {
        setVectorRawData({a, b, c});
    }

    std::string name;
};

/// Tries the search by hand: set `m_TargetValue` and `m_Debug`, and it logs the three nearest of fifteen points.
class VectorEngineTester final : public Component {
public:
    static void Describe(Fields<VectorEngineTester>& fields);

private:
    void Awake() override;
    void Update() override;

    bool m_Debug = false;
    Vec3 m_TargetValue{};
    /// A deque never moves its elements, which the engine points to.
    std::deque<VectorDataTester> m_Points;
    VectorEngine m_Engine{Vec3::length()};
};

}  // namespace Zeb
