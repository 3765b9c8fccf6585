/*
 * Decides when a pinned widget is bound and on which frames it is placed again. Each setter stores
 * its value and then calls Rebind(), which marks the component dirty and lets the subclass build
 * m_Binding from the stored values. LateUpdate() runs that binding when the subclass asks for it
 * or the component is dirty.
 */
#include "ui/toolkit/layout/WorldUI.h"

namespace Zeb {
namespace {

constexpr float VIEW_MARGIN = 0.2F;

}  // namespace

void WorldUI::Describe(Fields<WorldUI>& fields) {
    fields.Add("m_TargetUI", &WorldUI::m_TargetUI);
    fields.Add("m_WorldOffset", &WorldUI::m_WorldOffset);
    fields.Add("m_UIOffset", &WorldUI::m_UIOffset);
}

void WorldUI::setTargetUI(Transform* ui) {
    m_TargetUI = ui;
    Rebind();
}

void WorldUI::setWorldOffset(Vec3 offset) {
    m_WorldOffset = offset;
    Rebind();
}

void WorldUI::setUIOffset(Vec3 offset) {
    m_UIOffset = offset;
    Rebind();
}

void WorldUI::Rebind() {
    if (!m_TargetUI) return;
    m_IsDirty = true;
    OnWorldUIBinding();
}

void WorldUI::SetDirty() {
    m_IsDirty = true;
    if (m_Binding) m_Binding->SetDirty();
}

bool WorldUI::IsWorldPositionInView(Vec3 point) {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    m_ViewPos = camera->WorldToViewportPoint(point);
    // Clamping leaves only values from -0.2 to 1.2 unchanged: 1.1 passes, while 1.3 becomes 1.2
    // and fails.
    return glm::clamp(Vec2(m_ViewPos), -VIEW_MARGIN, 1 + VIEW_MARGIN) == Vec2(m_ViewPos);
}

void WorldUI::LateUpdate() {
    // IsNeedUpdate() is asked first, so that WorldUIBindPos refreshes m_ViewPos on dirty frames
    // too.
    if (!m_Binding || !(IsNeedUpdate() || m_IsDirty)) return;
    m_IsDirty = false;
    m_Binding->Update();
}

void WorldUIBindPos::Describe(Fields<WorldUIBindPos>& fields) {
    fields.Inherit<WorldUI>();
    fields.Add("m_FollowPosition", &WorldUIBindPos::m_FollowPosition);
}

void WorldUIBindPos::setFollowPosition(Vec3 position) {
    m_FollowPosition = position;
    Rebind();
}

void WorldUIBindPos::OnWorldUIBinding() {
    // A fresh binding has no old position, so its next update places the widget.
    m_Binding.emplace().Set(targetUI(), m_FollowPosition, uiOffset(), worldOffset());
}

}  // namespace Zeb
