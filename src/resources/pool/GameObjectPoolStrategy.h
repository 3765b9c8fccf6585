#pragma once

#include "core/LayerDefine.h"
#include "core/singleton/GameObjectHelper.h"
#include "core/singleton/TSingleton.h"

namespace Zeb {

/// How a pool keeps its idle instances out of sight.
class IGameObjectPoolStrategy {
public:
    virtual ~IGameObjectPoolStrategy() = default;

    virtual void ProcessContainer(SceneObject& container) = 0;
    virtual void OnAllocate(SceneObject& /*instance*/) {}
    virtual void OnRecycle(SceneObject& /*instance*/) {}
};

/// The container is inactive, so an instance sleeps until its user moves it out.
class DefaultPoolStrategy final : public TSingleton<DefaultPoolStrategy>, public IGameObjectPoolStrategy {
public:
    void ProcessContainer(SceneObject& container) override { container.SetActive(false); }
};

/// Idle instances stay active, on a layer that no UI camera draws.
class UIPoolStrategy final : public TSingleton<UIPoolStrategy>, public IGameObjectPoolStrategy {
public:
    void ProcessContainer(SceneObject& container) override { OnRecycle(container); }
    void OnAllocate(SceneObject& instance) override {
        GameObjectHelper::SetGameObjectLayer(instance, LayerDefine::LAYER_UI);
    }
    void OnRecycle(SceneObject& instance) override {
        GameObjectHelper::SetGameObjectLayer(instance, LayerDefine::LAYER_HIDE_UI);
    }
};

}  // namespace Zeb
