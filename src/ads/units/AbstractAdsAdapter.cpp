/*
 * Maps full class names to creators in one process-wide table, and falls back on the general
 * service factory for names that are not in it.
 */
#include "ads/units/AbstractAdsAdapter.h"

#include "engine/system/Factory.h"

namespace Zeb {

std::shared_ptr<ISDKAdapter> AdAdapterFactory::Create(const std::string& className) {
    const auto& creators = Immortal<std::map<std::string, Creator>>();
    const auto found = creators.find(className);
    return found == creators.end() ? Factory<ISDKAdapter>::Create(className) : found->second();
}

void AdAdapterFactory::Add(const std::type_info& type, Creator creator) {
    // Registering a class again replaces its earlier creator.
    Immortal<std::map<std::string, Creator>>()[FullClassName(type)] = std::move(creator);
}

}  // namespace Zeb
