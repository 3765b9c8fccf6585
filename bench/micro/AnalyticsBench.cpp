#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include "platform/desktop/ServiceJournal.h"

namespace Zeb {
namespace {

/// With its share of the writing and trimming. An event makes up to four such lines.
void JournalLine(benchmark::State& state) {
    const auto file = std::filesystem::temp_directory_path() / fmt::format("zeb-journal-{}", getpid());
    Platform::ServiceJournal journal(file);
    const Platform::EventParams parameters{{"description", "True"}};
    for (auto _ : state) {
        journal.Record("appsflyer", "trackRichEvent",
                       {{"event", "ad_get_state_key"}, {"parameters", Platform::ServiceJournal::Describe(parameters)}});
    }
    journal.Flush();
    std::filesystem::remove(file);
}
BENCHMARK(JournalLine)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Zeb
