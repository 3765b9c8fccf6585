/*
 * Carries a scene point over to the UI through the viewport space of the two cameras. Set() fixes
 * what is followed, Update() finds the current point, and ScenePosition2UIPosition() moves the
 * widget only if the result differs from the last one. Changing an offset forgets that result,
 * which forces a new placement.
 */
#include "ui/toolkit/layout/WorldUIBinding.h"

#include "core/ERunner.h"
#include "ui/layout/UIPosition.h"
#include "ui/panels/UIMgr.h"

namespace Zeb {

void WorldUIBinding::Set(Transform* ui, Vec3 position, Vec3 uiOffset, Vec3 worldOffset) {
    m_BindMode = ui ? BindMode::Position : BindMode::None;
    m_TargetUI = ui;
    m_TargetPosition = position;
    setUIOffset(uiOffset);
    setWorldOffset(worldOffset);
}

void WorldUIBinding::Set(Transform* ui, Transform* target, Vec3 uiOffset, Vec3 worldOffset) {
    Set(ui, Vec3(0), uiOffset, worldOffset);
    // Has to follow the call above, which sets the mode to Position for any widget.
    m_BindMode = ui && target ? BindMode::Transform : BindMode::None;
    m_TargetObject = target;
}

void WorldUIBinding::setWorldOffset(Vec3 offset) {
    m_WorldOffset = offset;
    SetDirty();
}

void WorldUIBinding::setUIOffset(Vec3 offset) {
    m_UIOffset = offset;
    SetDirty();
}

void WorldUIBinding::Update() {
    if (m_BindMode == BindMode::None) return;
    ERunner::Run([this] {
        const Vec3 point = m_BindMode == BindMode::Transform ? m_TargetObject->position() : m_TargetPosition;
        ScenePosition2UIPosition(*Handle(Camera::Main()), UIMgr::S()->uiCamera(), point + m_WorldOffset, *m_TargetUI,
                                 m_UIOffset);
    });
}

void WorldUIBinding::ScenePosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vec3 point,
                                              Transform& ui, Vec3 offset) {
    // The UI offset is no part of this value, so a new offset alone moves nothing unless m_OldPos
    // is reset, as setUIOffset() does.
    const Vec3 position = uiCamera.ViewportToWorldPoint(sceneCamera.WorldToViewportPoint(point));
    if (std::exchange(m_OldPos, position) == position) return;
    GameExtensions::ScenePosition2UIPosition(sceneCamera, uiCamera, point, ui);
    ui.SetLocalPosition(ui.localPosition() + offset);
}

}  // namespace Zeb
