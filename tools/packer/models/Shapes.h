#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "packer/Recipe.h"
#include "packer/models/Surface.h"

namespace Zeb::Packer {

/// The solid that a part of a model recipe describes, about its own origin; nothing when the part names no shape.
std::optional<Surface> ReadShape(const Recipe& part);

/// The whole number `key` of a part, refused when it is less than `least`.
int ReadCount(const Recipe& part, std::string_view key, int fallback, int least);

/// The elements of an array that may not be empty, or the one value that stands in its place.
std::vector<Recipe> OneOrMore(const Recipe& value);

}  // namespace Zeb::Packer
