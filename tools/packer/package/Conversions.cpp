/*
 * Converts source files to asset entries on several threads, reusing kept results where the source
 * text and cache version are unchanged. RunConversions deals out the work, Run handles one file,
 * and CacheSlot reads and writes its kept result. Faults are gathered and thrown together once
 * every file has been tried, so one bad file does not stop the others.
 */
#include "packer/package/Conversions.h"

#include <atomic>
#include <fstream>
#include <optional>
#include <thread>

#include <fmt/format.h>

namespace Zeb::Packer {

using namespace Engine;

namespace {

/// The kept result of one source file. It is stored as a bundle whose name tells what it was made from.
class CacheSlot {
public:
    // The path picks the file and the stamp vouches for its content, so an edited source
    // overwrites its old result. A converter whose output changes needs a new `cache.version`, or
    // old entries stay in use.
    CacheSlot(const ConversionCache& cache, const Source& source)
        : m_File(cache.folder / fmt::format("{:016x}", hash_value(source.file))),
          m_Stamp(fmt::format("{} {}", cache.version, std::hash<std::string>()(source.text))) {}

    std::optional<std::vector<AssetEntry>> Load() const {
        try {
            BundleData kept = BundleData::Decode(AsBytes(ReadFile(m_File)));
            return kept.name == m_Stamp ? std::optional(std::move(kept.entries)) : std::nullopt;
        } catch (const std::runtime_error&) {
            // Never written, or cut short by an interrupted build.
            return std::nullopt;
        }
    }

    void Store(const std::vector<AssetEntry>& entries) const {
        std::ofstream(m_File, std::ios::binary) << AsText(BundleData{m_Stamp, {}, entries}.Encode());
    }

private:
    std::filesystem::path m_File;
    std::string m_Stamp;
};

/// Returns whether the converter had to run.
bool Run(Conversion& conversion, const ConversionCache& cache) {
    const SourceFormat* format = FindFormat(conversion.path);
    if (!format) {
        throw SourceError(conversion.file, "", "no source format has this suffix");
    }
    const Source source{conversion.file, conversion.path.substr(0, conversion.path.size() - format->suffix.size()),
                        ReadFile(conversion.file)};
    const CacheSlot slot(cache, source);
    if (std::optional<std::vector<AssetEntry>> kept = slot.Load()) {
        conversion.entries = *std::move(kept);
        return false;
    }
    Output output;
    format->convert(source, output);
    conversion.entries = output.Take();
    slot.Store(conversion.entries);
    return true;
}

}  // namespace

int RunConversions(const std::vector<Conversion*>& conversions, const ConversionCache& cache) {
    create_directories(cache.folder);
    std::vector<std::string> faults(conversions.size());
    std::atomic<std::size_t> next = 0;
    std::atomic<int> converted = 0;
    const auto work = [&] {
        // Each index goes to one thread only, so `faults` and the conversions need no lock,
        // provided no conversion is listed twice.
        for (std::size_t index = next++; index < conversions.size(); index = next++) {
            try {
                converted += Run(*conversions[index], cache) ? 1 : 0;
            } catch (const SourceError& error) {
                faults[index] = error.what();
            } catch (const std::exception& error) {
                // An exception that left a worker thread would end the program. Wrapping it here
                // also adds the file's name.
                faults[index] = SourceError(conversions[index]->file, "", error.what()).what();
            }
        }
    };
    {
        std::vector<std::jthread> workers;
        // Counting starts at 1 because this thread works too: 8 cores give 7 workers. If the core
        // count is unknown it is 0, and this thread does everything.
        for (unsigned count = 1; count < std::thread::hardware_concurrency(); ++count) {
            workers.emplace_back(work);
        }
        work();
    }
    // The workers were joined when the block above closed, so `faults` is complete. Empty entries
    // are files that succeeded.
    std::erase(faults, "");
    if (!faults.empty()) {
        throw std::runtime_error(fmt::to_string(fmt::join(faults, "\n")));
    }
    return converted;
}

}  // namespace Zeb::Packer
