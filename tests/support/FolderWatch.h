#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Zeb::Testing {

/// Tells, as the kernel sees it, when a file in one folder is opened or read, by any thread or process: so that a test
/// can see what the game did to a file, and step in at that moment.
class FolderWatch {
public:
    /// The folder must be there.
    explicit FolderWatch(const std::filesystem::path& folder);
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    struct Use {
        std::string name;
        bool opened;
    };
    /// The opens and reads of files in the folder since the last call, in order; waits up to `timeout` for the first.
    std::vector<Use> Take(std::chrono::milliseconds timeout = {});

private:
    int m_Watch;
};

}  // namespace Zeb::Testing
