#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include "engine/system/Names.h"

namespace Zeb::Engine {

ZEB_ENUM(Severity, Info, Warning, Error, Exception);

/// Where every log line ends up: the standard error stream and any listeners. Any thread may write.
class EngineLog {
public:
    /// Called on the writer's thread, one line at a time. Lines that a listener itself writes are not passed on.
    using Listener = std::function<void(Severity, std::string_view)>;

    static void Write(Severity severity, std::string_view text);
    static void Info(std::string_view text) { Write(Severity::Info, text); }
    static void Warning(std::string_view text) { Write(Severity::Warning, text); }
    static void Error(std::string_view text) { Write(Severity::Error, text); }
    static void Exception(const std::exception& error);

    /// Returns the id that RemoveListener takes.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    /// Whether lines also go to the standard error stream, as they do at first.
    static void SetEcho(bool echo);
    /// Tells whoever started the game why it ends, such as that it is already running: one line on the standard error
    /// stream alone, whether lines are echoed or not. Like the log, it never waits for a reader that stopped reading,
    /// so that the game always ends. It allocates no memory.
    static void Tell(std::string_view sentence);
};

/// Runs game code on the engine's behalf: an exception is logged and goes no further. False if there was one.
template <class Function>
bool Guarded(Function&& function) {
    try {
        function();
        return true;
    } catch (const std::exception& error) {
        EngineLog::Exception(error);
        return false;
    }
}

}  // namespace Zeb::Engine
