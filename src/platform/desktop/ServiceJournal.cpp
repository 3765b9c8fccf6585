#include "platform/desktop/ServiceJournal.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/system/Clock.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"

namespace Zeb::Platform {
namespace {

using Engine::Clock;
using Engine::Json;

constexpr std::size_t BATCH_BYTES = std::size_t{16} * 1024;
constexpr double BATCH_SECONDS = 10;

bool EndsWithWholeLine(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    char last = '\n';
    input.seekg(-1, std::ios::end);
    input.get(last);
    return last == '\n';
}

}  // namespace

ServiceJournal& ServiceJournal::Shared() {
    static ServiceJournal journal(Engine::Device::DataFolder() / "analytics.jsonl");
    return journal;
}

void ServiceJournal::Record(std::string_view service, std::string_view call, Json::Object arguments) {
    Json::Object members{{"time", Clock::UtcNow().ToString()}, {"service", service}, {"call", call}};
    std::ranges::move(arguments, std::back_inserter(members));
    const Json line(std::move(members));
    if (observer) observer(line);

    const double now = Clock::realTime();
    if (m_Pending.empty()) m_PendingSince = now;
    m_Pending += line.ToString();
    m_Pending += '\n';
    if (m_Pending.size() >= BATCH_BYTES || now - m_PendingSince >= BATCH_SECONDS) Flush();
}

Json ServiceJournal::Describe(const EventParams& parameters) {
    Json::Object members;
    members.reserve(parameters.size());
    for (const auto& [name, value] : parameters) {
        const bool isSecret = name.find("token") != std::string::npos;
        members.emplace_back(name, isSecret ? "(withheld)" : value);
    }
    return members;
}

void ServiceJournal::Flush() {
    if (m_Pending.empty()) return;
    std::error_code missing;
    const auto size = std::filesystem::file_size(m_File, missing);
    const bool overflows = (missing ? 0 : size) + m_Pending.size() > MAX_FILE_BYTES;
    if (overflows) {
        DropOldestLines();
    } else if (!missing && size > 0 && !EndsWithWholeLine(m_File)) {
        // A full disk can cut the last line short; the next one is not to run on from it.
        m_Pending.insert(0, 1, '\n');
    }
    // Lines that cannot be written are let go, or a full disk would fill the memory too.
    std::ofstream(m_File, overflows ? std::ios::trunc : std::ios::app) << m_Pending;
    m_Pending.clear();
    if (overflows) m_Pending.shrink_to_fit();
}

/// Leaves in m_Pending all that the file is to hold: half its limit, so that it is seldom rewritten.
void ServiceJournal::DropOldestLines() {
    std::string kept = Engine::Files::Read(m_File).value_or("");
    if (!kept.empty() && !kept.ends_with('\n')) kept += '\n';
    m_Pending.insert(0, kept);
    constexpr std::size_t KEPT_BYTES = MAX_FILE_BYTES / 2;
    if (m_Pending.size() > KEPT_BYTES) m_Pending.erase(0, m_Pending.find('\n', m_Pending.size() - KEPT_BYTES) + 1);
}

}  // namespace Zeb::Platform
