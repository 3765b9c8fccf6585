#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "core/Prelude.h"
#include "engine/system/EngineLog.h"
#include "engine/system/Factory.h"

namespace Zeb {

/// Base of the classes that CreateHandler makes. Register them with `Factory<BasicHandler>`.
class BasicHandler {
public:
    virtual ~BasicHandler() = default;
};

namespace GameExtensions {
namespace Detail {

/// Whether the program knows a class by that name, short or with its namespaces ("Zeb.Timer"), as a component.
bool IsKnownClass(std::string_view className);

}  // namespace Detail

/// Null when the name is empty or the class is no T, and, with an error logged, when no class bears the name or
/// creating it fails.
template <std::derived_from<BasicHandler> T = BasicHandler>
std::unique_ptr<T> CreateHandler(std::string_view className) {
    std::unique_ptr<BasicHandler> handler;
    if (className.empty() || !Guarded([&] { handler = Factory<BasicHandler>::Create(className); })) return nullptr;
    if (!handler && !Detail::IsKnownClass(className))
        EngineLog::Error("Not Find Handler Class:" + std::string(className));
    if (!dynamic_cast<T*>(handler.get())) return nullptr;
    return std::unique_ptr<T>(static_cast<T*>(handler.release()));
}

/// Throws std::invalid_argument when no value has that name.
template <NamedEnum T>
T GetStringEnum(std::string_view name) {
    if (const auto value = ParseEnum<T>(name)) return *value;
    throw std::invalid_argument(fmt::format("No {} is called {}", ClassName<T>(), name));
}

}  // namespace GameExtensions
}  // namespace Zeb
