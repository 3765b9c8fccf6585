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
#include <sys/stat.h>
#include <unistd.h>

#include "app/DurableDisk.h"
#include "engine/system/Immortal.h"

// This file defines the C library's own open, write, fsync, rename, access, mkdir and close for the whole program. Each
// passes the call on to the next definition, the real one, unless a watched step is due for its fault.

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
    std::optional<DurableDisk> disk;
};

/// Calls come until the very end of the process.
State& Watched() {
    return Engine::Immortal<State>();
}

/// Set while this file itself reads or writes the folder, whose calls then go straight through.
thread_local bool t_Aside = false;

/// Runs the body with this file's own calls let through; the caller holds the lock.
template <class Body>
void Aside(Body body) {
    t_Aside = true;
    body();
    t_Aside = false;
}

template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

bool IsWatched(const State& state, std::string_view path) {
    if (state.folder.empty() || !path.starts_with(state.folder)) return false;
    return path.size() == state.folder.size() || path[state.folder.size()] == '/';
}

/// Records a step, and gives its fault if it is the one due. Nothing when the path is not watched.
std::optional<Fault> Begin(std::string_view what, const std::string& path) {
    if (t_Aside) return std::nullopt;
    State& state = Watched();
    const std::scoped_lock lock(state.mutex);
    if (!IsWatched(state, path)) return std::nullopt;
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
    if (t_Aside) return std::nullopt;
    State& state = Watched();
    const std::scoped_lock lock(state.mutex);
    const auto found = state.files.find(file);
    return found == state.files.end() ? std::nullopt : std::optional(found->second);
}

/// Tells the disk of a file or folder just made.
void Made(const char* path) {
    if (t_Aside) return;
    State& state = Watched();
    const std::scoped_lock lock(state.mutex);
    if (state.disk && IsWatched(state, path)) Aside([&] { state.disk->Made(path); });
}

int Refuse(int error) {
    errno = error;
    return -1;
}

bool Ends(std::optional<Fault> fault) {
    return fault == Fault::Kill || fault == Fault::PowerCut || fault == Fault::TornPowerCut;
}

int OpenThrough(const char* real, const char* path, int flags, mode_t mode) {
    const std::optional<Fault> fault =
        path ? Begin((flags & O_DIRECTORY) ? "open folder" : "open", path) : std::nullopt;
    if (Ends(fault)) EndNow(*fault);
    if (fault == Fault::Fail) return Refuse(EACCES);
    struct stat status {};
    const bool isNew = fault && (flags & O_CREAT) && lstat(path, &status) != 0;
    const int file = Real<int(const char*, int, ...)>(real)(path, flags, mode);
    if (!fault) return file;
    if (file >= 0) {
        const std::scoped_lock lock(Watched().mutex);
        Watched().files[file] = path;
    }
    if (file >= 0 && isNew) Made(path);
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
    // A single file has no tree for a power cut to put back.
    state.disk.reset();
    Aside([&] {
        if (std::filesystem::is_directory(folder)) state.disk.emplace(folder);
    });
}

std::vector<Step> Stop() {
    State& state = Watched();
    const std::scoped_lock lock(state.mutex);
    state.folder.clear();
    state.disk.reset();
    return std::move(state.steps);
}

void EndNow(Fault fault) {
    State& state = Watched();
    // Held to the end, so that no other thread touches the folder while it is put back.
    state.mutex.lock();
    if (state.disk && (fault == Fault::PowerCut || fault == Fault::TornPowerCut)) {
        const auto unsynced = fault == Fault::PowerCut ? DurableDisk::Unsynced::Lost : DurableDisk::Unsynced::Torn;
        Aside([&] { state.disk->CutPower(unsynced); });
    }
    raise(SIGKILL);
    // SIGKILL cannot be caught.
    std::abort();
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

// On a 64-bit system every file is large, so open64 is the same call as open; the C library makes it so too.
static_assert(sizeof(off_t) == sizeof(off64_t));
int open64(const char* path, int flags, ...) __attribute__((alias("open")));

ssize_t write(int file, const void* bytes, size_t count) {
    const auto real = Real<ssize_t(int, const void*, size_t)>("write");
    const std::optional<std::string> path = PathOf(file);
    const std::optional<Fault> fault = path ? Begin("write", *path) : std::nullopt;
    if (Ends(fault)) {
        real(file, bytes, count / 2);
        EndNow(*fault);
    }
    if (fault == Fault::Fail) return Refuse(ENOSPC);
    const ssize_t written = real(file, bytes, count);
    return fault ? End(written) : written;
}

int fsync(int file) {
    const std::optional<std::string> path = PathOf(file);
    const std::optional<Fault> fault = path ? Begin("sync", *path) : std::nullopt;
    if (Ends(fault)) EndNow(*fault);
    if (fault == Fault::Fail) return Refuse(ENOSPC);
    const int result = Real<int(int)>("fsync")(file);
    if (!fault) return result;
    if (result == 0) {
        State& state = Watched();
        const std::scoped_lock lock(state.mutex);
        if (state.disk) Aside([&] { state.disk->Synced(file); });
    }
    return End(result);
}

int close(int file) {
    if (!t_Aside) {
        const std::scoped_lock lock(Watched().mutex);
        Watched().files.erase(file);
    }
    return Real<int(int)>("close")(file);
}

int rename(const char* from, const char* to) {
    const std::optional<Fault> fault = to ? Begin("rename", to) : std::nullopt;
    if (Ends(fault)) EndNow(*fault);
    if (fault == Fault::Fail) return Refuse(EACCES);
    const int result = Real<int(const char*, const char*)>("rename")(from, to);
    return fault ? End(result) : result;
}

// Root may write anywhere, so only here can a test find out whether the game asks before it relies on writing.
int access(const char* path, int mode) {
    const std::optional<Fault> fault = (mode & W_OK) ? Begin("write access", path) : std::nullopt;
    if (Ends(fault)) EndNow(*fault);
    if (fault == Fault::Fail) return Refuse(EACCES);
    const int result = Real<int(const char*, int)>("access")(path, mode);
    return fault ? End(result) : result;
}

int mkdir(const char* path, mode_t mode) {
    const int result = Real<int(const char*, mode_t)>("mkdir")(path, mode);
    if (result == 0) Made(path);
    return result;
}
}
