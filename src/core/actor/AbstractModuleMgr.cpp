/*
 * Indexes an actor's modules by class name as components come and go.
 */
#include "core/actor/AbstractModuleMgr.h"

#include "core/log/Log.h"

namespace Zeb {

IModule* AbstractModuleMgr::GetModule(std::string_view name) const {
    const auto found = m_ModuleMgrMap.find(name);
    return found == m_ModuleMgrMap.end() ? nullptr : dynamic_cast<IModule*>(found->second.get());
}

void AbstractModuleMgr::OnAddCom(ICom& com) {
    auto* module = dynamic_cast<IModule*>(&com);
    if (!module) return;
    const std::string name = ClassName(typeid(com));
    // A destroyed module's handle yields null here, so its name can be taken again.
    if (GetModule(name)) {
        Log::e("ModuleMgr Already Add Module:{0}", name);
        return;
    }
    m_ModuleMgrMap[name] = dynamic_cast<Trackable*>(&com);
    OnModuleRegister(*module);
}

void AbstractModuleMgr::OnRemoveCom(ICom& com) {
    const Trackable* removed = dynamic_cast<Trackable*>(&com);
    // Matched by object, not by name: a same-named class from another namespace may have been
    // refused above, and removing it must not drop the registered one.
    std::erase_if(m_ModuleMgrMap, [removed](const auto& entry) { return entry.second.get() == removed; });
}

}  // namespace Zeb
