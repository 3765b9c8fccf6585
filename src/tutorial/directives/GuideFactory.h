#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/log/Log.h"
#include "core/singleton/TSingleton.h"
#include "tutorial/directives/Directives.h"

namespace Zeb {

/// Makes triggers, commands or runtime parameters from the short class names in the guide tables.
template <class Product>
class GuideFactory final : public TSingleton<GuideFactory<Product>> {
public:
    using Creator = std::function<std::unique_ptr<Product>()>;

    void RegisterCreator(const std::string& name, Creator creator) {
        if (!m_CreatorMap.emplace(name, std::move(creator)).second) Log::w("Already Add Creator for :{0}", name);
    }

    template <std::derived_from<Product>... Types>
    void Register() {
        (RegisterCreator(ClassName<Types>(), [] { return std::make_unique<Types>(); }), ...);
    }

    /// Null for a name that is not registered.
    std::unique_ptr<Product> Create(std::string_view name) const {
        const auto found = m_CreatorMap.find(name);
        return found == m_CreatorMap.end() ? nullptr : found->second();
    }

private:
    std::map<std::string, Creator, std::less<>> m_CreatorMap;
};

using GuideCommandFactory = GuideFactory<AbstractGuideCommand>;
using GuideTriggerFactory = GuideFactory<ITrigger>;
using RuntimeParamFactory = GuideFactory<IRuntimeParam>;

}  // namespace Zeb
