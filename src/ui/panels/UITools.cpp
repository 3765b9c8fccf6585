/*
 * Applies one setting throughout an object tree: enabled states go to each component of a type,
 * and layers go through GameObjectHelper.
 */
#include "ui/panels/UITools.h"

#include "core/singleton/GameObjectHelper.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/events/GraphicRaycaster.h"

namespace Zeb {
namespace {

template <class T>
void EnableAll(SceneObject& root, bool state) {
    // Inactive objects are included so that a part activated later already has the right state.
    for (T* component : root.GetComponentsInChildren<T>(Search::IncludeInactive)) component->SetEnabled(state);
}

}  // namespace

void UITools::SetGameObjectLayer(SceneObject& root, int layer) {
    GameObjectHelper::SetGameObjectLayer(root, layer);
}

void UITools::SetGraphicRaycasterState(SceneObject& root, bool state) {
    EnableAll<GraphicRaycaster>(root, state);
}

void UITools::SetCanvasState(SceneObject& root, bool state) {
    EnableAll<Canvas>(root, state);
}

}  // namespace Zeb
