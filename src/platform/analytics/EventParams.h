#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Zeb::Platform {

/// The named values of an analytics event, in the order they are sent.
using EventParams = std::vector<std::pair<std::string, std::string>>;

}  // namespace Zeb::Platform
