/*
 * Passes news of failed saves, busy folders and damaged files on to listeners, and remembers the
 * damaged files for listeners that come later.
 */
#include "engine/system/SaveFailures.h"

namespace Zeb::Engine::SaveFailures {
namespace {

std::vector<std::filesystem::path>& DamagedFiles() {
    // Built at the first call, so the list is ready however early a store reports.
    static std::vector<std::filesystem::path> files;
    return files;
}

}  // namespace

Callback<const std::filesystem::path&>& onFailed() {
    static Callback<const std::filesystem::path&> listeners;
    return listeners;
}

void Report(const std::filesystem::path& file) {
    onFailed()(file);
}

Callback<const std::filesystem::path&>& onFolderInUse() {
    static Callback<const std::filesystem::path&> listeners;
    return listeners;
}

void ReportFolderInUse(const std::filesystem::path& folder) {
    onFolderInUse()(folder);
}

Callback<const std::filesystem::path&>& onDamaged() {
    static Callback<const std::filesystem::path&> listeners;
    return listeners;
}

void ReportDamaged(const std::filesystem::path& file) {
    // Listed before the listeners run, so one that reads damaged() finds this file there too. A
    // file reported twice is listed twice.
    DamagedFiles().push_back(file);
    onDamaged()(file);
}

const std::vector<std::filesystem::path>& damaged() {
    return DamagedFiles();
}

}  // namespace Zeb::Engine::SaveFailures
