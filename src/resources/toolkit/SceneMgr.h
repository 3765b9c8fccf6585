#pragma once

#include <string>

#include "core/Run.h"
#include "core/pool/ICacheAble.h"
#include "core/singleton/TMonoSingleton.h"

namespace Zeb {

class ResLoader;

/// Opens scenes: built-in ones, which lie in Resources/Scenes, and those in bundles. When a scene cannot be opened,
/// the one that was open stays.
class SceneMgr final : public TMonoSingleton<SceneMgr> {
public:
    static constexpr std::string_view SCENE_PATH = "[Tools]/SceneMgr";

    /// (sceneName, success)
    using LoadCallback = Run<const std::string&, bool>;

    SceneMgr();
    ~SceneMgr() override;

    bool LoadBuildInSceneSync(const std::string& sceneName, SceneLoadMode mode = SceneLoadMode::Replace);
    void LoadBuildInSceneAsync(const std::string& sceneName, const LoadCallback& callback,
                               SceneLoadMode mode = SceneLoadMode::Replace);
    bool LoadABSceneFromSync(const std::string& sceneName, SceneLoadMode mode = SceneLoadMode::Replace);
    void LoadABSceneAsync(const std::string& sceneName, const LoadCallback& callback,
                          SceneLoadMode mode = SceneLoadMode::Replace);

    /// Empty, with an error logged, when no bundle holds the scene.
    static std::string GetSceneAssetBundleName(const std::string& sceneName);
    static bool AddSceneAB2Loader(const std::string& sceneName, ResLoader& loader);
    void UnloadSceneAssetBundle(const std::string& sceneName);

private:
    /// Lets the last scene's bundles go, if there is a bundle for this one.
    bool TakeLoaderFor(const std::string& sceneName);
    Task OpenOverFrames(std::string sceneName, bool bundled, LoadCallback callback, SceneLoadMode mode);

    /// Holds the bundles that the last scene depends on.
    Pooled<ResLoader> m_CurrentLoader;
};

}  // namespace Zeb
