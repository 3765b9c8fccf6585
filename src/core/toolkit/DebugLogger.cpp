#include "core/toolkit/DebugLogger.h"

#include <filesystem>
#include <fstream>

#include "core/log/Log.h"
#include "core/toolkit/CallStack.h"
#include "engine/system/Device.h"
#include "engine/widgets/Gui.h"

namespace Zeb {
namespace {

constexpr std::size_t MAX_SCREEN_LINES = 21;

struct Screenful {
    std::deque<std::string> lines;
};

}  // namespace

void DebugLogger::InitDebuggerLog(const std::string& dumpPath, bool dump2File, bool dump2Screen) {
    StopListening();
    Log::i("Init[DebugLogger]");
    m_Dump2File = dump2File;
    m_Dump2Screen = dump2Screen;
    m_Outpath = (dumpPath.empty() ? Device::DataFolder().string() : dumpPath) + "/outLog.txt";
    Log::i("日志记录文件：{0}", m_Outpath);
    if (!dump2File && !dump2Screen) return;

    std::error_code ignored;
    if (dump2File) std::filesystem::remove(m_Outpath, ignored);
    m_Listener = EngineLog::AddListener(std::bind_front(&DebugLogger::OnLogMessage, this));
}

void DebugLogger::DumpStack(std::source_location caller) {
    constexpr std::string_view FRAME = "{0}: {1}() :[{2}]\n";
    const std::vector<std::string> names = CallerNames();
    std::string text;
    // The program carries no line table, so only the direct caller's place is known.
    for (std::size_t frame = 1; frame < std::min(names.size(), MAX_DUMP_STACK_LINE); ++frame) {
        text += frame == 1 ? Format(FRAME, caller.file_name(), names[frame], caller.line())
                           : Format(FRAME, "", names[frame], 0);
    }
    if (text.empty()) return;
    Log::w("********** BEGIN STACK **********");
    Log::w(text);
    Log::w("**********  END STACK **********");
}

const std::deque<std::string>& DebugLogger::lines() {
    return Immortal<Screenful>().lines;
}

void DebugLogger::KeepLine(std::string line) {
    auto& kept = Immortal<Screenful>().lines;
    if (kept.size() == MAX_SCREEN_LINES) kept.pop_front();
    kept.push_back(std::move(line));
}

void DebugLogger::OnLogMessage(Severity severity, std::string_view text) {
    Message message{severity, std::string(text)};
    if (severity != Severity::Info) message.stack = Helper::GetStackTraceModelName();
    const std::scoped_lock lock(m_ReceivedLock);
    m_Received.push_back(std::move(message));
}

void DebugLogger::StopListening() {
    EngineLog::RemoveListener(std::exchange(m_Listener, 0));
}

void DebugLogger::Update() {
    std::vector<Message> received;
    {
        const std::scoped_lock lock(m_ReceivedLock);
        received.swap(m_Received);
    }
    for (const Message& message : received) {
        if (m_Dump2File) m_WriteTxt.push_back(message.text);
        if (message.severity == Severity::Info) continue;
        SaveLog(message.text);
        SaveLog(message.stack);
    }
    if (!m_WriteTxt.empty()) WriteQueuedLines();
}

void DebugLogger::WriteQueuedLines() {
    std::ofstream file(m_Outpath, std::ios::app);
    for (; !m_WriteTxt.empty(); m_WriteTxt.pop_front()) {
        if (!(file << m_WriteTxt.front() << '\n').flush()) throw std::runtime_error("Cannot write " + m_Outpath);
    }
}

void DebugLogger::OnGUI() {
    if (!m_Dump2Screen) return;
    for (const std::string& line : lines()) Gui::Line(line, {.color = {1, 0, 0, 1}});
}

}  // namespace Zeb
