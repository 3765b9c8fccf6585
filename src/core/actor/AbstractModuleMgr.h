#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/actor/AbstractActor.h"

namespace Zeb {

/// An actor that also finds its modules by their class name, without namespace.
class AbstractModuleMgr : public AbstractActor {
public:
    /// Null when the actor does not hold such a module, or no longer does.
    IModule* GetModule(std::string_view name) const;

protected:
    void OnAddCom(ICom& com) override;
    void OnRemoveCom(ICom& com) override;
    virtual void OnModuleRegister(IModule& /*module*/) {}

private:
    std::map<std::string, Handle<Trackable>, std::less<>> m_ModuleMgrMap;
};

}  // namespace Zeb
