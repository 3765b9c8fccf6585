/*
 * Filters by one process-wide level and passes what remains to `EngineLog`.
 */
#include "core/log/Log.h"

#include <atomic>

#include "engine/system/EngineLog.h"

namespace Zeb {
namespace {

std::atomic<LogLevel> s_LogLevel = LogLevel::Normal;

}  // namespace

LogLevel Log::Level() {
    // Relaxed is enough, as the level guards no other data.
    return s_LogLevel.load(std::memory_order_relaxed);
}

void Log::SetLevel(LogLevel level) {
    s_LogLevel = level;
}

void Log::e(const std::exception& exception) {
    if (Level() >= LogLevel::Exception) EngineLog::Exception(exception);
}

void Log::e(const std::exception_ptr& exception) {
    // Rethrowing is the way to reach the object behind the pointer; a null pointer writes nothing.
    try {
        if (exception) std::rethrow_exception(exception);
    } catch (const std::exception& known) {
        e(known);
    } catch (...) {
        // Something thrown that is no `std::exception` has no text to read, so a `bad_exception`
        // stands for it.
        e(std::bad_exception());
    }
}

void Log::Write(LogLevel severity, std::string_view line) {
    switch (severity) {
        case LogLevel::Error: return EngineLog::Error(line);
        case LogLevel::Warning: return EngineLog::Warning(line);
        default: return EngineLog::Info(line);
    }
}

void LogHelper::LogArray(std::span<const std::string> texts) {
    for (const std::string& text : texts) Log::i(text);
}

}  // namespace Zeb
