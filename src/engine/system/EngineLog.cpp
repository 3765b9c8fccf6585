#include "engine/system/EngineLog.h"

#include <cstdio>
#include <map>
#include <mutex>

#include "engine/system/Immortal.h"

namespace Zeb::Engine {
namespace {

struct LogState {
    std::recursive_mutex mutex;
    std::map<int, EngineLog::Listener> listeners;
    int lastId = 0;
    bool echo = true;
    bool notifying = false;
};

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
    if (log.echo) {
        constexpr std::array MARKS{"", "Warning: ", "Error: ", "Exception: "};
        const std::string line = fmt::format("{}{}\n", MARKS[static_cast<int>(severity)], text);
        std::fwrite(line.data(), 1, line.size(), stderr);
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

void EngineLog::SetEcho(bool echo) {
    auto& log = Immortal<LogState>();
    const std::scoped_lock lock(log.mutex);
    log.echo = echo;
}

}  // namespace Zeb::Engine
