#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/system/Immortal.h"
#include "engine/system/Names.h"

namespace Zeb::Engine {

/// Creates the classes derived from Base by name, short ("CutPriceHandler") or full ("Zeb.CutPriceHandler").
template <class Base>
class Factory {
public:
    template <std::derived_from<Base>... Types>
    static void Register() {
        (Add(typeid(Types), []() -> std::unique_ptr<Base> { return std::make_unique<Types>(); }), ...);
    }

    /// Null when no class of that name is registered.
    static std::unique_ptr<Base> Create(std::string_view name) {
        const auto& creators = Immortal<Creators>();
        const auto found = creators.find(name);
        return found == creators.end() ? nullptr : found->second();
    }

private:
    using Creator = std::unique_ptr<Base> (*)();
    using Creators = std::map<std::string, Creator, std::less<>>;

    static void Add(const std::type_info& type, Creator creator) {
        Immortal<Creators>()[ClassName(type)] = creator;
        Immortal<Creators>()[FullClassName(type)] = creator;
    }
};

}  // namespace Zeb::Engine
