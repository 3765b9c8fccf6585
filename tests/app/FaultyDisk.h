#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Stands between this program and its file system. While it watches a folder, each open, write, sync, rename and
/// question of write access there is a step, and one chosen step can end the process on the spot, as a crash or a power
/// cut would, or fail as a full disk or a folder without write access does. The real calls do the rest, and what they
/// have made durable is kept aside, so that a power cut can leave the folder as the disk would hold it once the power
/// is back.
namespace Zeb::Testing::FaultyDisk {

enum class Fault {
    None,
    /// SIGKILL before the step; a write first writes half its bytes.
    Kill,
    /// The step fails: ENOSPC for a write or a sync, EACCES for an open, a rename or write access.
    Fail,
    /// A kill, after which the folder holds only what was synced: file bytes as of each file's last sync, names as of
    /// their folder's. Bytes written since are lost.
    PowerCut,
    /// The same, but of the bytes written to a file since its last sync, the first half reached the disk.
    TornPowerCut,
};

struct Step {
    std::string what;
    std::string path;
    /// Whether the real call was made, and succeeded.
    bool done = false;
};

/// Counts steps under the folder, or on the one file, from now on; step number `at`, from 0, has the fault. What the
/// folder holds now counts as on the disk.
void Watch(const std::filesystem::path& folder, Fault fault = Fault::None, int at = -1);
/// Stops counting, and returns the steps seen.
std::vector<Step> Stop();
/// Ends the process now, as a kill or a power cut at the next step would.
[[noreturn]] void EndNow(Fault fault);

}  // namespace Zeb::Testing::FaultyDisk
