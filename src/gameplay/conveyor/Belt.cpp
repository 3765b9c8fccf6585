/*
 * Moves a root object by an endlessly repeated tween, and rewinds it after each lap by shifting
 * the distance from the root to its children.
 */
#include "gameplay/conveyor/Belt.h"

#include "engine/tween/Tweens.h"

namespace Zeb {
namespace {

/// Takes the root back to z = 0 and leaves its children where they are.
void Rewind(SceneObject& root) {
    const Vec3 travelled = AXIS_Z * root.transform().localPosition().z;
    // With the root at 10 and a child at -25, they become 0 and -15: the child stays at -15 in the
    // world.
    root.transform().SetLocalPosition(root.transform().localPosition() - travelled);
    for (const auto& child : root.children()) {
        child->transform().SetLocalPosition(child->transform().localPosition() + travelled);
    }
}

}  // namespace

void Belt::Run(SceneObject& root, float loopLength, float loopSeconds) {
    Stop();
    Rewind(root);
    m_Motion = Tweens::MoveLocalBy(root.transform(), Axis::Z, loopLength, loopSeconds)
                   .Eased(Ease::Linear)
                   .Forever()
                   .WhenLooped([&root] { Rewind(root); });
    // The new tween knows nothing of an earlier pause.
    SetPaused(m_IsPause);
}

void Belt::SetPaused(bool paused) {
    m_IsPause = paused;
    if (paused) {
        m_Motion.Pause();
    } else {
        m_Motion.Play();
    }
}

}  // namespace Zeb
