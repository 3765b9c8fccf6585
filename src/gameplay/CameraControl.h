#pragma once

#include "engine/render/Camera.h"
#include "gameplay/SimulationMgr.h"

namespace Zeb {

/// The simulation's hold on the scene camera.
class CameraControl final : public ISimulateControl {
public:
    static void Describe(Fields<CameraControl>& fields) { fields.Add("m_Camera", &CameraControl::m_Camera); }

    /// Null until the simulation has started.
    static CameraControl* S() { return m_Instance; }

    void StartSimulate() override { m_Instance = this; }
    void OpenCamera() { m_Camera->object().SetActive(true); }

private:
    static inline Handle<CameraControl> m_Instance;

    Handle<Camera> m_Camera;
};

}  // namespace Zeb
