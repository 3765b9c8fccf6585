#pragma once

#include <concepts>
#include <exception>
#include <span>
#include <string>
#include <string_view>

#include "core/text/Format.h"

namespace Zeb {

/// Each level writes everything that the ones before it write.
ZEB_ENUM(LogLevel, None, Exception, Error, Warning, Normal, Max);

/// The game's diagnostics: `i` informs, `w` warns, `e` reports an error. Safe on any thread, and never fails.
///
/// A message alone is written as it stands; with arguments it is a `Format` text: `Log::i("Init[{0}]", name)`.
class Log {
public:
    static LogLevel Level();
    static void SetLevel(LogLevel level);

    template <class Message, class... Args>
    static void i(const Message& message, const Args&... arguments) {
        Compose(LogLevel::Normal, message, arguments...);
    }

    template <class Message, class... Args>
    static void w(const Message& message, const Args&... arguments) {
        Compose(LogLevel::Warning, message, arguments...);
    }

    template <class Message, class... Args>
        requires(!std::derived_from<Message, std::exception>)
    static void e(const Message& message, const Args&... arguments) {
        Compose(LogLevel::Error, message, arguments...);
    }

    static void e(const std::exception& exception);
    static void e(const std::exception_ptr& exception);

private:
    template <class Message, class... Args>
    static void Compose(LogLevel severity, const Message& message, const Args&... arguments) {
        if (Level() < severity) return;
        if constexpr (sizeof...(Args) == 0) {
            Write(severity, ToText(message));
        } else {
            Write(severity, Format(message, arguments...));
        }
    }

    static void Write(LogLevel severity, std::string_view line);
};

class LogHelper {
public:
    /// Writes each text as an information line.
    static void LogArray(std::span<const std::string> texts);
};

}  // namespace Zeb
