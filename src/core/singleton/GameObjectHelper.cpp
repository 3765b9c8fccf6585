#include "core/singleton/GameObjectHelper.h"

#include "core/helpers/TextUtil.h"
#include "engine/scene/Scene.h"

namespace Zeb::GameObjectHelper {

SceneObject* FindGameObject(std::string_view path, bool build, bool dontDestroy) {
    return path.empty() ? nullptr : FindGameObject(nullptr, TextUtil::Split(path, '/'), build, dontDestroy);
}

SceneObject* FindGameObject(SceneObject* root, std::span<const std::string_view> subPath, bool build,
                            bool dontDestroy) {
    SceneObject* current = root;
    for (const std::string_view name : subPath) {
        SceneObject* next = current ? current->Find(name) : Scene::Find(name);
        if (!next) {
            if (!build) return nullptr;
            next = &SceneObject::Create(std::string(name), current);
            if (!current && dontDestroy) next->KeepAcrossScenes();
        }
        current = next;
    }
    return current;
}

void SetGameObjectLayer(SceneObject& root, int layer) {
    root.ForEachInTree([layer](SceneObject& object) { object.SetLayer(layer); });
}

}  // namespace Zeb::GameObjectHelper
