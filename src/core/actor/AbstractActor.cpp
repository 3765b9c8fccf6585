/*
 * Keeps an actor's components in two lists: all of them in the order they were added, for waking,
 * starting and destroying, and the plain ones by `comOrder`, for the frame calls. Both are walked
 * from the back over a copy, so hooks may add or remove components meanwhile. `Enlist` is the one
 * way in, and brings a late component up to the stage the actor has reached.
 */
#include "core/actor/AbstractActor.h"

#include <algorithm>

#include "core/events/EventSystem.h"
#include "core/log/Log.h"
#include "core/pool/ObjectPool.h"
#include "engine/system/Clock.h"

namespace Zeb {

void AbstractActor::AddCom(std::unique_ptr<AbstractCom> com) {
    if (!com) return;
    // Stored before the duplicate check, so the pointer that `AddCom<T>` returns stays valid even
    // if `Enlist` refuses the component.
    AbstractCom& added = *m_PlainComs.emplace_back(std::move(com));
    Enlist(added, added);
}

void AbstractActor::AddCom(AbstractMonoCom* com) {
    if (com) Enlist(*com, *com);
}

void AbstractActor::Enlist(ICom& com, Trackable& alive) {
    // A component destroyed by hand, or a scene component by the engine, left its entries behind; the sorted insert
    // below must not meet them.
    std::erase_if(m_ComponentList, [](const Entry& entry) { return !entry.alive; });
    std::erase_if(m_UpdateComList, [](const auto& plain) { return !plain; });
    if (GetCom(typeid(com))) {
        Log::w("Already Add Component:{0}", object().name());
        return;
    }
    m_ComponentList.push_back({&com, &alive});
    if (auto* plain = dynamic_cast<AbstractCom*>(&com)) {
        // `upper_bound` places a newcomer behind its equals, and the walk starts at the back. With
        // orders 0, 100 and 9999 held, a new 100 runs after 9999 but before the older 100.
        const auto place = std::ranges::upper_bound(m_UpdateComList, com.comOrder(), {},
                                                    [](const auto& other) { return other->comOrder(); });
        m_UpdateComList.emplace(place, plain);
    }
    OnAddCom(com);
    if (m_HasAwake) com.AwakeCom(this);
    // Asked again because `AwakeCom` may have removed the component.
    if (m_HasStart && Holds(&com)) com.OnComStart();
}

ICom* AbstractActor::GetCom(const std::type_info& type) const {
    return FindLast([&type](ICom& com) { return typeid(com) == type; });
}

void AbstractActor::RemoveCom(ICom* com) {
    if (!Holds(com)) return;
    // Unlisted before the hooks run, so a nested `RemoveCom` for the same component returns at
    // `Holds`.
    std::erase_if(m_ComponentList, [com](const Entry& entry) { return entry.com == com; });
    std::erase_if(m_UpdateComList, [com](const auto& plain) { return plain.get() == com; });
    OnRemoveCom(*com);
    com->DestroyCom();
}

void AbstractActor::ProcessAllCom(const std::function<void(ICom&)>& action) {
    for (std::vector<Entry> walk = m_ComponentList; !walk.empty(); walk.pop_back()) {
        // The copy may still name a component that an earlier action removed; `Holds` compares
        // addresses and skips it.
        if (Holds(walk.back().com)) action(*walk.back().com);
    }
}

EventSystem* AbstractActor::eventSystem() {
    if (!m_EventSystem) m_EventSystem = ObjectPool<EventSystem>::S()->Allocate();
    return m_EventSystem;
}

bool AbstractActor::Holds(const ICom* com) const {
    return FindLast([com](ICom& held) { return &held == com; }) != nullptr;
}

ICom* AbstractActor::FindLast(const std::function<bool(ICom&)>& matches) const {
    for (auto entry = m_ComponentList.rbegin(); entry != m_ComponentList.rend(); ++entry) {
        if (entry->alive && matches(*entry->com)) return entry->com;
    }
    return nullptr;
}

// Each flag is set before its walk, so that a component which another one adds meanwhile is not passed over.
void AbstractActor::Awake() {
    for (AbstractMonoCom* com : object().GetComponents<AbstractMonoCom>()) AddCom(com);
    OnActorAwake();
    m_HasAwake = true;
    ProcessAllCom([this](ICom& com) { com.AwakeCom(this); });
}

void AbstractActor::Start() {
    OnActorStart();
    m_HasStart = true;
    ProcessAllCom(&ICom::OnComStart);
}

void AbstractActor::Update() {
    UpdatePlainComs(&ICom::OnComUpdate);
}

void AbstractActor::LateUpdate() {
    UpdatePlainComs(&ICom::OnComLateUpdate);
}

void AbstractActor::UpdatePlainComs(void (ICom::*hook)(float)) {
    for (m_UpdateWalk = m_UpdateComList; !m_UpdateWalk.empty(); m_UpdateWalk.pop_back()) {
        // The handle is null once the component has been destroyed, even by a hook earlier in this
        // walk.
        if (AbstractCom* com = m_UpdateWalk.back()) (com->*hook)(Clock::deltaTime());
    }
}

void AbstractActor::OnDestroy() {
    ProcessAllCom(&ICom::DestroyCom);
    m_ComponentList.clear();
    m_UpdateComList.clear();
    OnActorDestroy();
}

}  // namespace Zeb
