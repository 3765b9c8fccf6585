#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/system/Json.h"

namespace Zeb::Engine {

/// Base of everything that is loaded by name and shared: textures, meshes, sounds, templates.
class Asset {
public:
    virtual ~Asset() = default;

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

private:
    std::string m_Name;
};

template <class T>
using AssetRef = std::shared_ptr<T>;

/// Supplies the assets that a template or a settings file refers to.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    /// The asset of that class at `path`; null when there is none.
    virtual AssetRef<Asset> Load(std::string_view path, std::type_index kind) = 0;
    /// The description of the template at `path`, for inclusion in another; null when there is none.
    virtual Json ReadTemplate(std::string_view path) = 0;
};

}  // namespace Zeb::Engine
