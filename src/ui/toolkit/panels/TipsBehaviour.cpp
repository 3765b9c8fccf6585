/*
 * Tells a tap on empty space from one on its own objects by raycasting at press and again at
 * release. Awake registers the raycasters below this object and the object itself as white, and
 * the Add methods extend both lists. Update keeps the press result in m_HasDown and calls
 * OnClickEmptyArea only if both tests agree.
 */
#include "ui/toolkit/panels/TipsBehaviour.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace Zeb {
namespace {

template <class T>
void AddOnce(std::vector<Handle<T>>& list, T* item) {
    if (item && std::ranges::find(list, item, &Handle<T>::get) == list.end()) list.emplace_back(item);
}

}  // namespace

void TipsBehaviour::Describe(Fields<TipsBehaviour>& fields) {
    fields.Add("m_GraphicRayCasterList", &TipsBehaviour::m_GraphicRayCasterList);
    fields.Add("m_WhiteObjectList", &TipsBehaviour::m_WhiteObjectList);
}

void TipsBehaviour::Awake() {
    AddGraphicRaycaster(object().GetComponentsInChildren<GraphicRaycaster>());
    AddWhiteObject(&object(), false);
}

void TipsBehaviour::AddWhiteObject(SceneObject* white, bool findRaycaster) {
    AddOnce(m_WhiteObjectList, white);
    if (white && findRaycaster) AddGraphicRaycaster(white->GetComponentInParent<GraphicRaycaster>());
}

void TipsBehaviour::AddGraphicRaycaster(GraphicRaycaster* raycaster) {
    AddOnce(m_GraphicRayCasterList, raycaster);
}

void TipsBehaviour::AddGraphicRaycaster(std::span<GraphicRaycaster* const> raycasters) {
    for (GraphicRaycaster* raycaster : raycasters) AddGraphicRaycaster(raycaster);
}

void TipsBehaviour::Update() {
    // With no raycaster nothing could be hit, and every tap would pass for one on empty space.
    if (m_GraphicRayCasterList.empty()) return;
    if (Input::WasPointerPressed()) m_HasDown = IsPointerInEmptyArea();
    // The exchange clears the press flag at each release, so one press gives at most one call.
    if (Input::WasPointerReleased() && std::exchange(m_HasDown, false) && IsPointerInEmptyArea()) OnClickEmptyArea();
}

bool TipsBehaviour::IsPointerInEmptyArea() {
    // Dead handles must go first, as the test below dereferences each white object.
    std::erase_if(m_WhiteObjectList, [](const auto& white) { return !white; });
    std::vector<SceneObject*> hits;
    for (const auto& raycaster : m_GraphicRayCasterList) {
        if (raycaster) raycaster->Raycast(Input::pointerPosition(), hits);
    }
    // No hits at all also counts as empty space.
    return std::ranges::none_of(hits, [this](const SceneObject* hit) {
        return std::ranges::any_of(m_WhiteObjectList, [hit](const auto& white) { return hit->IsWithin(*white); });
    });
}

}  // namespace Zeb
