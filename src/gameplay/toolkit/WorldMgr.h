#pragma once

#include "core/singleton/TMonoSingleton.h"
#include "engine/render/Camera.h"

namespace Zeb {

/// Names a scene's camera and the root of its scenery.
class WorldRoot final : public Component {
public:
    static void Describe(Fields<WorldRoot>& fields);

    Camera* worldCamera() const { return m_WorldCamera; }
    SceneObject* environmentRoot() const { return m_EnvironmentRoot; }

private:
    Handle<Camera> m_WorldCamera;
    Handle<SceneObject> m_EnvironmentRoot;
};

/// Finds the scene's `WorldRoot`, once.
class WorldMgr final : public TMonoSingleton<WorldMgr> {
public:
    static constexpr std::string_view SCENE_PATH = "[Singleton]/Mgr";

    static void Describe(Fields<WorldMgr>& fields);

    WorldRoot* worldRoot() const { return m_WorldRoot; }

private:
    void OnSingletonInit() override;

    Handle<WorldRoot> m_WorldRoot;
};

}  // namespace Zeb
