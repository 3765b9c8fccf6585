#pragma once

#include <deque>
#include <mutex>
#include <source_location>
#include <string>
#include <vector>

#include "core/singleton/TMonoSingleton.h"
#include "core/text/Format.h"
#include "engine/system/EngineLog.h"

namespace Zeb {

/// For a device without a console: copies the log into a file, and shows the latest errors and warnings on screen.
class DebugLogger final : public TMonoSingleton<DebugLogger> {
public:
    static constexpr std::string_view SCENE_PATH = "[Tools]/DebugLogger";
    static constexpr std::size_t MAX_DUMP_STACK_LINE = 6;

    /// Begins a new "outLog.txt" in `dumpPath`, or in the player's data folder when that is empty.
    void InitDebuggerLog(const std::string& dumpPath, bool dump2File, bool dump2Screen);

    /// Logs the caller's stack.
    [[gnu::noinline]] static void DumpStack(std::source_location caller = std::source_location::current());

    /// Keeps one line for the screen.
    template <class... Objects>
    static void SaveLog(const Objects&... objects) {
        KeepLine(fmt::format("{}", fmt::join(std::vector<std::string>{ToText(objects)...}, ", ")));
    }

    /// What the screen shows, the oldest first.
    static const std::deque<std::string>& lines();

private:
    struct Message {
        Severity severity;
        std::string text;
        std::string stack;
    };

    void Update() override;
    void OnGUI() override;
    void OnDestroy() override { StopListening(); }

    void OnLogMessage(Severity severity, std::string_view text);
    void StopListening();
    void WriteQueuedLines();
    static void KeepLine(std::string line);

    bool m_Dump2Screen = true;
    bool m_Dump2File = true;
    std::string m_Outpath;
    std::deque<std::string> m_WriteTxt;
    int m_Listener = 0;

    /// Any thread may log, so messages wait here for the next frame.
    std::vector<Message> m_Received;
    std::mutex m_ReceivedLock;
};

}  // namespace Zeb
