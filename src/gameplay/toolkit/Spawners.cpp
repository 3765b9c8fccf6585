/*
 * Two components that copy an object when something enters their trigger, one after a number of
 * entries and the other every time.
 */
#include "gameplay/toolkit/Spawners.h"

namespace Zeb {

void CollisionEnterCreate::Describe(Fields<CollisionEnterCreate>& fields) {
    fields.Add("createGameObject", &CollisionEnterCreate::createGameObject);
    fields.Add("collisionMaxNum", &CollisionEnterCreate::collisionMaxNum);
    fields.Add("desTime", &CollisionEnterCreate::desTime);
}

void CollisionEnterCreate::Start() {
    if (createGameObject) createGameObject->SetActive(false);
}

void CollisionEnterCreate::OnTriggerEnter(Collider& /*other*/) {
    if (++collisionNum < collisionMaxNum || !createGameObject) return;
    // With a maximum of 3, the third entry brings the count to 3, makes a copy and returns the
    // count to 0.
    collisionNum -= collisionMaxNum;
    SceneObject& copy = Instantiate(*createGameObject, createGameObject->parent());
    // Start has switched the original off, so its copy has to be switched on.
    copy.SetActive(true);
    Destroy(&copy, desTime);
}

void DesGameObject::Describe(Fields<DesGameObject>& fields) {
    fields.Add("createGameObject", &DesGameObject::createGameObject);
}

void DesGameObject::OnTriggerEnter(Collider& /*other*/) {
    if (createGameObject) Instantiate(*createGameObject).transform().SetPosition(transform().position());
}

}  // namespace Zeb
