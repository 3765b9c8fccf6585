/*
 * Opens built-in scenes directly and bundled ones after loading their bundles, either at once or
 * over several frames. A bundled load takes a new loader, loads with it, finds the scene in its
 * bundle, opens it, then releases that bundle. The loader itself is a member and stays until the
 * next load replaces or resets it.
 */
#include "resources/toolkit/SceneMgr.h"

#include "core/log/Log.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/scene/Template.h"
#include "resources/bundles/AssetDataTable.h"
#include "resources/loading/ResLoader.h"
#include "resources/loading/ResMgr.h"

namespace Zeb {
namespace {

/// Null when there is none. A bundled scene's bundle must be loaded.
AssetRef<Template> FindScene(const std::string& sceneName, bool bundled) {
    if (!bundled) return Assets::Load<Template>("Scenes/" + sceneName);
    const IRes* res = ResMgr::S()->GetRes(SceneMgr::GetSceneAssetBundleName(sceneName));
    const auto bundle = res ? res->asset<Bundle>() : nullptr;
    return bundle ? std::dynamic_pointer_cast<Template>(bundle->LoadAsset(sceneName)) : nullptr;
}

bool OpenNow(const std::string& sceneName, bool bundled, SceneLoadMode mode) {
    if (const auto scene = FindScene(sceneName, bundled)) {
        Scene::Load(*scene, mode);
        return true;
    }
    Log::e("SceneManager {0} Failed! SceneName:{1}", bundled ? "LoadABSceneFromSync" : "LoadBuildInSceneSysn",
           sceneName);
    return false;
}

}  // namespace

SceneMgr::SceneMgr() = default;
SceneMgr::~SceneMgr() = default;

bool SceneMgr::LoadBuildInSceneSync(const std::string& sceneName, SceneLoadMode mode) {
    // A built-in scene needs no bundles, so those held for the last scene are let go.
    m_CurrentLoader.reset();
    return OpenNow(sceneName, false, mode);
}

void SceneMgr::LoadBuildInSceneAsync(const std::string& sceneName, const LoadCallback& callback, SceneLoadMode mode) {
    m_CurrentLoader.reset();
    StartTask(OpenOverFrames(sceneName, false, callback, mode));
}

bool SceneMgr::LoadABSceneFromSync(const std::string& sceneName, SceneLoadMode mode) {
    if (!TakeLoaderFor(sceneName)) return false;
    m_CurrentLoader->LoadSync();
    const bool opened = OpenNow(sceneName, true, mode);
    // Comes after opening, since FindScene needs the bundle loaded. Only the scene's own bundle is
    // released here; the loader keeps the others.
    UnloadSceneAssetBundle(sceneName);
    return opened;
}

void SceneMgr::LoadABSceneAsync(const std::string& sceneName, const LoadCallback& callback, SceneLoadMode mode) {
    if (!TakeLoaderFor(sceneName)) return callback(sceneName, false);
    // The lambda copies the name and callback, because the caller's references may be gone when
    // loading ends.
    m_CurrentLoader->LoadAsync(Bind(this, [=, this] { StartTask(OpenOverFrames(sceneName, true, callback, mode)); }));
}

// Takes its arguments by value, so that they live in the coroutine while it is suspended.
Task SceneMgr::OpenOverFrames(std::string sceneName, bool bundled, LoadCallback callback, SceneLoadMode mode) {
    const AssetRef<Template> scene = FindScene(sceneName, bundled);
    if (scene) {
        co_await Scene::LoadOverFrames(scene, mode);
    } else {
        Log::e("SceneManager {0} Not Done! SceneName:{1}", bundled ? "LoadABSceneAsync" : "LoadBuindInSceneAsync",
               sceneName);
    }
    // Released before the callback, which may start another load and so put a different loader in
    // the member.
    if (bundled) UnloadSceneAssetBundle(sceneName);
    callback(sceneName, scene != nullptr);
}

bool SceneMgr::TakeLoaderFor(const std::string& sceneName) {
    // Filled as a local first: if the scene has no bundle, it is dropped and the current loader
    // stays untouched.
    Pooled<ResLoader> loader(ResLoader::Allocate("SceneMgr"));
    if (!AddSceneAB2Loader(sceneName, *loader)) return false;
    m_CurrentLoader = std::move(loader);
    return true;
}

std::string SceneMgr::GetSceneAssetBundleName(const std::string& sceneName) {
    const AssetData* data = AssetDataTable::S()->GetAssetData(sceneName);
    if (!data) {
        Log::e("Not Find AssetData For Asset:{0}", sceneName);
        return {};
    }
    // Two look-ups: the scene name gives a record, and the index in that record gives the bundle.
    const auto bundleName = AssetDataTable::S()->GetAssetBundleName(data->assetName, data->assetBundleIndex);
    if (!bundleName) Log::e("Not Find AssetBundle In Config:{0}", data->assetBundleIndex);
    return bundleName.value_or("");
}

bool SceneMgr::AddSceneAB2Loader(const std::string& sceneName, ResLoader& loader) {
    const std::string bundleName = GetSceneAssetBundleName(sceneName);
    return !bundleName.empty() && loader.Add2Load(bundleName);
}

void SceneMgr::UnloadSceneAssetBundle(const std::string& sceneName) {
    // The loader can be gone by now, as a built-in load started while a bundled scene was still
    // opening resets it.
    if (m_CurrentLoader) m_CurrentLoader->ReleaseRes(GetSceneAssetBundleName(sceneName));
}

}  // namespace Zeb
