/*
 * Runs the engine in a test on simulated time and keeps it apart from the user's machine. Isolate
 * puts the simulated clock in place; RunFrames then moves it on frame by frame, and RunFor and
 * RunUntil are built on RunFrames. The other helpers let a test read the log, use a scratch folder
 * and see which URLs were opened.
 */
#include "support/Testing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Frame.h"
#include "engine/system/BackgroundWork.h"
#include "engine/system/Device.h"
#include "engine/system/Immortal.h"
#include "engine/system/WebRequest.h"
#include "support/LoopbackServer.h"

namespace Zeb::Testing {
namespace {

/// Only a safety net: a loopback server answers in milliseconds, unless the machine is starved.
constexpr std::chrono::seconds REPLY_LIMIT{60};

}  // namespace

SimulatedTime& SimulatedTime::S() {
    return Immortal<SimulatedTime>();
}

void SimulatedTime::Advance(double seconds) {
    // Rounded to a whole tick, so 60 frames can differ from a second by up to 30 ticks.
    m_Elapsed += std::llround(seconds * TICKS_PER_SECOND);
}

void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // Background work and replies are waited for before time moves, so the speed of the
        // machine does not decide which frame meets them.
        BackgroundWork::WaitUntilIdle();
        if (const WebRequest* owed = WebRequest::WaitForAll(&LoopbackServer::Owes, REPLY_LIMIT)) {
            throw std::runtime_error(
                fmt::format("{} was still owed a reply after {} s of real time", owed->url(), REPLY_LIMIT.count()));
        }
        SimulatedTime::S().Advance(1.0 / FRAMES_PER_SECOND);
        Frame::Run();
    }
}

void RunFor(double seconds) {
    // 0.5 s gives 30 frames; less than half a frame, such as 0.005 s, gives none.
    RunFrames(static_cast<int>(std::lround(seconds * FRAMES_PER_SECOND)));
}

bool RunUntil(const std::function<bool()>& condition, double limit) {
    const double end = Clock::realTime() + limit;
    // The condition is tested before the limit, so one that already holds runs no frame, and one
    // that comes true in the last frame still counts.
    while (!condition()) {
        if (Clock::realTime() >= end) return false;
        RunFrames();
    }
    return true;
}

LogCapture::LogCapture()
    : m_Listener(EngineLog::AddListener([this](Severity severity, std::string_view text) {
          const std::scoped_lock lock(m_Mutex);
          m_Lines.emplace_back(severity, text);
      })) {}

LogCapture::~LogCapture() {
    EngineLog::RemoveListener(m_Listener);
}

std::vector<std::string> LogCapture::lines(Severity atLeast) const {
    const std::scoped_lock lock(m_Mutex);
    std::vector<std::string> texts;
    for (const auto& [severity, text] : m_Lines) {
        if (severity >= atLeast) texts.push_back(text);
    }
    return texts;
}

int LogCapture::Count(std::string_view text) const {
    // A line that holds the text twice counts once. lines() takes the lock itself, so it must not
    // be held here.
    const auto holdsText = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(lines(), holdsText));
}

void LogCapture::Clear() {
    const std::scoped_lock lock(m_Mutex);
    m_Lines.clear();
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "zeb-test-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so the pattern holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a folder like " + pattern);
    m_Path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

std::filesystem::path SourcePath(std::string_view relative) {
    // The programs lie in build/<preset>/. A path compiled in would tie each cached object to one checkout.
    const auto top = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../..";
    // Without the variable, a program at /p/build/debug/tests gives /p as the top.
    const char* given = std::getenv("ZEB_SOURCE_DIR");
    return (given ? given : top.lexically_normal()) / relative;
}

std::vector<std::string>& OpenedUrls() {
    static std::vector<std::string> urls;
    return urls;
}

void Isolate(const std::filesystem::path& dataHome) {
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    setenv("TZ", "UTC", 1);
    setenv("LC_ALL", "C", 1);
    unsetenv("LANGUAGE");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "none", 1);
    Clock::SetSource(SimulatedTime::S());
    Device::SetUrlOpener([](const std::string& url) {
        OpenedUrls().push_back(url);
        return true;
    });
}

}  // namespace Zeb::Testing
