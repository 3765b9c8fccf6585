#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include "app/AppTypes.h"
#include "app/ApplicationMgr.h"
#include "app/startup/ScarceMemory.h"
#include "engine/Application.h"
#include "engine/system/DataFolderLock.h"
#include "engine/system/EngineLog.h"

namespace {

/// A closed standard stream would be taken by the next file opened, and the log written into whatever that is: the
/// display's connection, say. /dev/null takes its place before anything else is opened.
void FillClosedStandardStreams() {
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        // Every lower one is open by now, so the closed one is the lowest free and open takes it.
        if (fcntl(stream, F_GETFD) == -1) open("/dev/null", O_RDWR);
    }
}

/// A log whose reader went away, as behind `| head`, is a log no longer read, not a reason to end the game: writing
/// then fails with EPIPE, and the log stops. An empty handler, unlike ignoring the signal, is not handed down to the
/// programs that the game starts.
void OutliveClosedPipes() {
    struct sigaction outlive {};
    outlive.sa_handler = [](int) {};
    outlive.sa_flags = SA_RESTART;
    sigaction(SIGPIPE, &outlive, nullptr);
}

/// Under a limit on the size of files (`ulimit -f`), a write past it is to fail with EFBIG and take the road of a full
/// disk: the save is reported and tried again, the services' journal drops its lines, and a sound library that cannot
/// size its shared memory leaves the game silent. The signal that would otherwise end the game is heard and let go.
void OutliveFileSizeLimits() {
    struct sigaction outlive {};
    outlive.sa_handler = [](int) {};
    outlive.sa_flags = SA_RESTART;
    sigaction(SIGXFSZ, &outlive, nullptr);
}

/// Under a limit on memory (`ulimit -v`), what is mapped counts, used or not. Each thread that allocates would get an
/// allocator arena of its own, which maps 64 MiB at once: with the drawing driver's threads that came to 2 GiB for some
/// 100 MiB in use. A game that mostly runs on one thread does as well with two arenas, in a third of the space.
void SpareAddressSpace() {
    constexpr int ARENAS = 2;
    mallopt(M_ARENA_MAX, ARENAS);
    Zeb::RefuseStartsWithoutMemory();
}

/// A start refused for want of a thread or memory may leave the drawing driver waiting for ever, as it is torn down,
/// on threads it could not make. What was to be saved has been at the quit notice: nothing else is run.
[[noreturn]] void EndRefusedStart() {
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

int main() {
    using namespace Zeb;
    FillClosedStandardStreams();
    OutliveClosedPipes();
    OutliveFileSizeLimits();
    SpareAddressSpace();
    try {
        RequireAddressSpace();
        const DataFolderLock lock(ProgressLocations());
        RegisterAllTypes();
        Application::Run("Icon/WindowIcon", LoadFirstScene);
        return EXIT_SUCCESS;
    } catch (const Application::Aborted&) {
        EndRefusedStart();
    } catch (const std::exception& error) {
        Engine::EngineLog::Tell(error.what());
        return EXIT_FAILURE;
    }
}
