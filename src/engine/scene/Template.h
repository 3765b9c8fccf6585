#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace Zeb::Engine {

/// A tree of objects described in JSON, kept asleep outside the scene to be copied from. The format is described
/// under "Templates" in docs/assets.md.
class Template final : public Asset {
public:
    /// Raises JsonError, naming the template and the place, for anything unknown or unfit.
    Template(std::string name, const Json& description, AssetSource* assets);

    /// Named after the template's file, unless the description names it.
    SceneObject& root() const { return *m_Root; }

private:
    std::unique_ptr<SceneObject> m_Root;
};

inline SceneObject& Instantiate(const Template& original, SceneObject* parent = nullptr) {
    return Instantiate(original.root(), parent);
}

}  // namespace Zeb::Engine
