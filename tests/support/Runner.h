#pragma once

#include <chrono>
#include <functional>

namespace Zeb::Testing {

/// The main of a test program. Cases share singletons, so each must have a process and a data folder of its own.
/// A run that names one case whole to run once, as ctest does, or only lists the cases, runs here after `prepare`. Any
/// other run starts this program again for each case it selects, `--jobs=N` at a time (3 by default), prints what each
/// child printed when it failed, and sums the cases up as one run would. A case still running after `limit` is killed
/// and fails.
int RunCases(int argc, char** argv, const std::function<void()>& prepare, std::chrono::seconds limit);

}  // namespace Zeb::Testing
