#include "app/FaultyDisk.h"

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/system/Immortal.h"

// This file defines the C library's own open, write, fsync, rename and close for the whole program. Each passes the
// call on to the next definition, the real one, unless a watched step is due for its fault.

namespace Zeb::Testing::FaultyDisk {
namespace {

struct State {
    std::mutex mutex;
    std::string folder;
    Fault fault = Fault::None;
    int at = -1;
    std::vector<Step> steps;
    /// Descriptors opened under the folder, with their paths.
    std::unordered_map<int, std::string> files;
};

/// Calls come until the very end of the process.
State& Watched() {
    return Engine::Immortal<State>();
}

template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

/// Records a step, and gives its fault if it is the one due. Nothing when the path is not watched.
std::optional<Fault> Begin(std::string_view what, const std::string& path) {
    State& state = Watched();
    const std::scoped_lock lock(state.mutex);
    if (state.folder.empty() || !path.starts_with(state.folder)) return std::nullopt;
    const bool due = static_cast<int>(state.steps.size()) == state.at;
    state.steps.push_back({std::string(what), path});
    return due ? state.fault : Fault::None;
}

/// Completes the last step.
template <class Result>
Result End(Result result) {
    State& state = Watched();
    const std::scoped_lock lock(state.mutex);
    if (result >= 0 && !state.steps.empty()) state.steps.back().done = true;
    return result;
}

std::optional<std::string> PathOf(int file) {
    State& state = Watched();
    const std::scoped_lock lock(state.mutex);
    const auto found = state.files.find(file);
    return found == state.files.end() ? std::nullopt : std::optional(found->second);
}

int Refuse(int error) {
    errno = error;
    return -1;
}

int OpenThrough(const char* real, const char* path, int flags, mode_t mode) {
    const std::optional<Fault> fault =
        path ? Begin((flags & O_DIRECTORY) ? "open folder" : "open", path) : std::nullopt;
    if (fault == Fault::Kill) raise(SIGKILL);
    if (fault == Fault::Fail) return Refuse(EACCES);
    const int file = Real<int(const char*, int, ...)>(real)(path, flags, mode);
    if (!fault) return file;
    if (file >= 0) {
        const std::scoped_lock lock(Watched().mutex);
        Watched().files[file] = path;
    }
    return End(file);
}

}  // namespace

void Watch(const std::filesystem::path& folder, Fault fault, int at) {
    State& state = Watched();
    const std::scoped_lock lock(state.mutex);
    state.folder = folder.string();
    state.fault = fault;
    state.at = at;
    state.steps.clear();
    state.files.clear();
}

std::vector<Step> Stop() {
    State& state = Watched();
    const std::scoped_lock lock(state.mutex);
    state.folder.clear();
    return std::move(state.steps);
}

}  // namespace Zeb::Testing::FaultyDisk

using namespace Zeb::Testing::FaultyDisk;

extern "C" {

int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const auto mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(arguments, mode_t) : 0;
    va_end(arguments);
    return OpenThrough("open", path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const auto mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(arguments, mode_t) : 0;
    va_end(arguments);
    return OpenThrough("open64", path, flags, mode);
}

ssize_t write(int file, const void* bytes, size_t count) {
    const auto real = Real<ssize_t(int, const void*, size_t)>("write");
    const std::optional<std::string> path = PathOf(file);
    const std::optional<Fault> fault = path ? Begin("write", *path) : std::nullopt;
    if (fault == Fault::Kill) {
        real(file, bytes, count / 2);
        raise(SIGKILL);
    }
    if (fault == Fault::Fail) return Refuse(ENOSPC);
    const ssize_t written = real(file, bytes, count);
    return fault ? End(written) : written;
}

int fsync(int file) {
    const std::optional<std::string> path = PathOf(file);
    const std::optional<Fault> fault = path ? Begin("sync", *path) : std::nullopt;
    if (fault == Fault::Kill) raise(SIGKILL);
    if (fault == Fault::Fail) return Refuse(ENOSPC);
    const int result = Real<int(int)>("fsync")(file);
    return fault ? End(result) : result;
}

int close(int file) {
    {
        const std::scoped_lock lock(Watched().mutex);
        Watched().files.erase(file);
    }
    return Real<int(int)>("close")(file);
}

int rename(const char* from, const char* to) {
    const std::optional<Fault> fault = to ? Begin("rename", to) : std::nullopt;
    if (fault == Fault::Kill) raise(SIGKILL);
    if (fault == Fault::Fail) return Refuse(EACCES);
    const int result = Real<int(const char*, const char*)>("rename")(from, to);
    return fault ? End(result) : result;
}
}
