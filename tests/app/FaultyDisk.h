#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Stands between this program and its file system. While it watches a folder, each open, write, sync and rename
/// there is a step, and one chosen step can end the process on the spot, as a crash or a power cut would, or fail as
/// a full disk or a folder without write access does. The real calls do the rest.
namespace Zeb::Testing::FaultyDisk {

enum class Fault {
    None,
    /// SIGKILL before the step; a write first writes half its bytes.
    Kill,
    /// The step fails: ENOSPC for a write or a sync, EACCES for an open or a rename.
    Fail,
};

struct Step {
    std::string what;
    std::string path;
    /// Whether the real call was made, and succeeded.
    bool done = false;
};

/// Counts steps under the folder from now on; step number `at`, from 0, has the fault.
void Watch(const std::filesystem::path& folder, Fault fault = Fault::None, int at = -1);
/// Stops counting, and returns the steps seen.
std::vector<Step> Stop();

}  // namespace Zeb::Testing::FaultyDisk
