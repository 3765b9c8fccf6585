#pragma once

#include <memory>
#include <string_view>

#include "core/log/Log.h"
#include "engine/system/EngineLog.h"
#include "engine/system/Factory.h"

namespace Zeb {

/// Null, with a logged error, when the class is unknown (`notFound` and then its name) or its constructor throws.
template <class Base>
std::unique_ptr<Base> CreateByName(std::string_view className, std::string_view notFound) {
    std::unique_ptr<Base> instance;
    Guarded([&] {
        instance = Factory<Base>::Create(className);
        if (!instance) Log::e("{0}{1}", notFound, className);
    });
    return instance;
}

}  // namespace Zeb
