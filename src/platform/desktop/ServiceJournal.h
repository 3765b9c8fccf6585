#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/system/Json.h"
#include "platform/analytics/EventParams.h"

namespace Zeb::Platform {

/// Where the desktop's analytics, attribution and crash reporting end: one JSON line for each call, in a file that
/// drops its oldest lines to stay small. Main thread only.
///
/// Lines are written in batches and never synced. They are not player state, and a crash may lose the last few.
class ServiceJournal {
public:
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t{256} * 1024;

    /// The one in the data folder, "analytics.jsonl".
    static ServiceJournal& Shared();

    explicit ServiceJournal(std::filesystem::path file) : m_File(std::move(file)) {}
    ServiceJournal(const ServiceJournal&) = delete;
    ServiceJournal& operator=(const ServiceJournal&) = delete;
    ~ServiceJournal() { Flush(); }

    void Record(std::string_view service, std::string_view call, Engine::Json::Object arguments = {});
    /// The parameters as an argument. A value whose name speaks of a token is withheld.
    static Engine::Json Describe(const EventParams& parameters);

    void Flush();
    const std::filesystem::path& file() const { return m_File; }

    /// Hears of each line as it is recorded.
    std::function<void(const Engine::Json& line)> observer;

private:
    void DropOldestLines();

    std::filesystem::path m_File;
    std::string m_Pending;
    double m_PendingSince = 0;
};

}  // namespace Zeb::Platform
