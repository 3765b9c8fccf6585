#include "engine/system/EngineLog.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <map>
#include <mutex>

#include <poll.h>
#include <unistd.h>

#include "engine/system/Immortal.h"

namespace Zeb::Engine {
namespace {

struct LogState {
    std::recursive_mutex mutex;
    std::map<int, EngineLog::Listener> listeners;
    int lastId = 0;
    bool echo = true;
    /// Its reader went away, as a pipe's does, and will not come back.
    bool streamClosed = false;
    bool notifying = false;
};

/// Whether the log can take a piece of up to PIPE_BUF bytes now. A reader that stops reading (a pager left open, a
/// terminal paused) fills its pipe, and a write would then hold the game still until it reads again.
bool CanTakeMore() {
    pollfd log{.fd = STDERR_FILENO, .events = POLLOUT, .revents = 0};
    int ready = 0;
    while ((ready = poll(&log, 1, 0)) < 0 && errno == EINTR) {
    }
    return ready != 0;
}

/// Writes the line whole or drops it: a log that cannot take it is no reason to stop the game.
void Echo(LogState& log, std::string_view line) {
    while (!line.empty()) {
        if (!CanTakeMore()) return;
        const ssize_t written = write(STDERR_FILENO, line.data(), std::min<size_t>(line.size(), PIPE_BUF));
        if (written > 0) {
            line.remove_prefix(static_cast<size_t>(written));
        } else if (written < 0 && errno == EINTR) {
            continue;
        } else {
            log.streamClosed = written < 0 && errno == EPIPE;
            return;
        }
    }
}

void Notify(LogState& log, Severity severity, std::string_view text) {
    log.notifying = true;
    // Stepping by id lets a listener add and remove listeners.
    for (auto next = log.listeners.begin(); next != log.listeners.end();) {
        const auto entry = *next;
        Guarded([&] { entry.second(severity, text); });
        next = log.listeners.upper_bound(entry.first);
    }
    log.notifying = false;
}

}  // namespace

void EngineLog::Write(Severity severity, std::string_view text) {
    auto& log = Immortal<LogState>();
    const std::scoped_lock lock(log.mutex);
    if (log.echo && !log.streamClosed) {
        constexpr std::array MARKS{"", "Warning: ", "Error: ", "Exception: "};
        Echo(log, fmt::format("{}{}\n", MARKS[static_cast<int>(severity)], text));
    }
    if (!log.notifying) Notify(log, severity, text);
}

void EngineLog::Exception(const std::exception& error) {
    Write(Severity::Exception, fmt::format("{}: {}", ClassName(typeid(error)), error.what()));
}

int EngineLog::AddListener(Listener listener) {
    auto& log = Immortal<LogState>();
    const std::scoped_lock lock(log.mutex);
    log.listeners[++log.lastId] = std::move(listener);
    return log.lastId;
}

void EngineLog::RemoveListener(int id) {
    auto& log = Immortal<LogState>();
    const std::scoped_lock lock(log.mutex);
    log.listeners.erase(id);
}

void EngineLog::Tell(std::string_view sentence) {
    auto& log = Immortal<LogState>();
    const std::scoped_lock lock(log.mutex);
    // Written in two pieces, so that nothing is allocated: it may tell of memory that cannot be had.
    if (!log.streamClosed) Echo(log, sentence);
    if (!log.streamClosed) Echo(log, "\n");
}

void EngineLog::SetEcho(bool echo) {
    auto& log = Immortal<LogState>();
    const std::scoped_lock lock(log.mutex);
    log.echo = echo;
}

}  // namespace Zeb::Engine
