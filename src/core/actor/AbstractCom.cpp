/*
 * Waking sets the actor before the hooks run, and destroying clears it only after `OnComDestroy`,
 * so all of them can use `actor()`.
 */
#include "core/actor/AbstractCom.h"

#include <stdexcept>

namespace Zeb {

void ICom::AwakeCom(AbstractActor* actor) {
    m_Actor = actor;
    OnActorBind(actor);
    OnComAwake();
}

void ICom::DestroyCom() {
    OnComDestroy();
    m_Actor = nullptr;
}

void AbstractCom::DestroyCom() {
    ICom::DestroyCom();
    // Ends the handles' view of it; the memory stays with the actor's `m_PlainComs`.
    EndLifetime();
}

void AbstractMonoCom::OnComUpdate(float /*dt*/) {
    throw std::logic_error("Not supported: the engine updates a scene component, not its actor");
}

void AbstractMonoCom::OnComLateUpdate(float dt) {
    OnComUpdate(dt);
}

void AbstractMonoCom::DestroyCom() {
    ICom::DestroyCom();
    Destroy(this);
}

}  // namespace Zeb
