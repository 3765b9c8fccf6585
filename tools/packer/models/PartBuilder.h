#pragma once

#include <optional>
#include <string>
#include <vector>

#include "packer/Recipe.h"
#include "packer/models/Surface.h"

namespace Zeb::Packer {

/// Builds the tree of parts in a model recipe: shapes, groups and named parts, each coloured, placed and copied.
class PartBuilder {
public:
    /// `definitions` holds the parts that "use" may name.
    explicit PartBuilder(std::optional<Recipe> definitions) : m_Definitions(std::move(definitions)) {}

    Surface BuildAll(const Recipe& parts);

private:
    Surface Build(const Recipe& part);
    Surface BuildOriginal(const Recipe& part);
    Surface BuildDefined(const Recipe& name);

    std::optional<Recipe> m_Definitions;
    std::vector<std::string> m_InUse;
};

}  // namespace Zeb::Packer
