#pragma once

#include <string>
#include <vector>

namespace Zeb {

/// The functions that led to this call, as "Class::Function", the caller first. Functions that were inlined, or that
/// are private to their file, have no name to give and are left out.
[[gnu::noinline]] std::vector<std::string> CallerNames();

namespace Helper {

/// The callers from the outermost in: "Outer::Run()->Inner::Step()".
[[gnu::noinline]] std::string GetStackTraceModelName();

}  // namespace Helper
}  // namespace Zeb
