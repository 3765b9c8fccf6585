#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/system/Clock.h"
#include "engine/system/EngineLog.h"

namespace Zeb::Testing {

inline constexpr int FRAMES_PER_SECOND = 60;

/// The time source of every test. It stands still until it is advanced; its zone is UTC.
class SimulatedTime final : public TimeSource {
public:
    static SimulatedTime& S();

    /// Lets time pass without a frame, as a stall or a pause does.
    void Advance(double seconds);
    /// Sets the calendar, and leaves real time alone. At first it is 2026-03-14 09:00.
    void SetCalendar(DateTime now) { m_CalendarAtStart = now.ticks() - m_Elapsed; }

    std::int64_t ElapsedTicks() const override { return m_Elapsed; }
    DateTime UtcNow() const override { return DateTime(m_CalendarAtStart + m_Elapsed); }
    DateTime LocalNow() const override { return UtcNow(); }

private:
    std::atomic<std::int64_t> m_Elapsed = 0;
    std::atomic<std::int64_t> m_CalendarAtStart = DateTime(2026, 3, 14, 9).ticks();
};

/// Each frame first waits for the work that other threads owe, then takes a sixtieth of a second.
void RunFrames(int count = 1);
void RunFor(double seconds);
/// False when the condition still does not hold after `limit` simulated seconds.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limit = 30);

/// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    std::vector<std::string> lines(Severity atLeast = Severity::Info) const;
    /// Errors and exceptions.
    std::vector<std::string> errors() const { return lines(Severity::Error); }
    /// How many lines hold the text.
    int Count(std::string_view text) const;
    bool Has(std::string_view text) const { return Count(text) > 0; }
    void Clear();

private:
    mutable std::mutex m_Mutex;
    std::vector<std::pair<Severity, std::string>> m_Lines;
    int m_Listener;
};

/// A new, empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

/// A file of the project, by its path from the project's top folder.
std::filesystem::path SourcePath(std::string_view relative);

/// What the game has asked the desktop to open; no browser starts in a test.
std::vector<std::string>& OpenedUrls();

/// Cuts this process off from the user's machine: simulated time, English, UTC, no display and no sound card.
/// Player data goes to `dataHome`/zeb.
void Isolate(const std::filesystem::path& dataHome);

}  // namespace Zeb::Testing
