#include "tables/loading/TableReadThreadWork.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "core/log/Log.h"
#include "engine/assets/Bytes.h"
#include "engine/system/BackgroundWork.h"
#include "resources/files/FileMgr.h"
#include "tables/loading/TableHelper.h"

namespace Zeb {

void TableReadThreadWork::AddJob(std::string tableName, DTableOnParse onParse) {
    if (onParse) {
        m_RequestFilePathQueue.push_back({std::move(onParse), std::move(tableName)});
    }
}

void TableReadThreadWork::Start() {
    FileMgr::S()->InitStreamingAssetPath();
    m_IsDone = false;
    m_FinishedCount = 0;
    m_ReadMaxCount = static_cast<int>(m_RequestFilePathQueue.size());
    m_Thread = std::jthread([this, busy = BackgroundWork()] { Work(); });
}

void TableReadThreadWork::Finish() {
    if (m_Thread.joinable()) {
        m_Thread.join();
    }
    for (const Installer& install : std::exchange(m_Installers, {})) {
        install();
    }
}

void TableReadThreadWork::ReadSync(const DTableOnParse& onParse, const std::string& fileName) {
    ReadTable({onParse, fileName})();
}

void TableReadThreadWork::Work() {
    for (const TDTableMetaData& table : std::exchange(m_RequestFilePathQueue, {})) {
        try {
            m_Installers.push_back(ReadTable(table));
            ++m_FinishedCount;
        } catch (const std::exception& failure) {
            Log::e(failure.what());
        }
    }
    m_IsDone.store(true, std::memory_order_release);
}

TableReadThreadWork::Installer TableReadThreadWork::ReadTable(const TDTableMetaData& table) {
    const std::string name = TableHelper::GetTableFilePath(table.tableName);
    const std::string path = FileMgr::S()->FindFilePathInExteral(name);
    if (std::optional<ParsedTable> parsed = path.empty() ? std::nullopt : ParseExternal(table, path)) {
        const std::string fault = parsed->Fault();
        if (fault.empty()) return std::move(parsed->install);
        // Such a file would be found wanting at every start, so it goes, and the packaged one is read from now on.
        FileMgr::SetAsideExternal(path, fault);
    }
    ParsedTable parsed = Parse(table, FileMgr::S()->ReadSyncInternal(name));
    if (parsed.failure) {
        Log::e("Parse table error TD{0}", table.tableName);
        Log::e(parsed.failure);
    }
    return std::move(parsed.install);
}

std::optional<ParsedTable> TableReadThreadWork::ParseExternal(const TDTableMetaData& table, const std::string& path) {
    // Not read at all when it is larger than a table may be: that would only fill the memory before it was refused.
    std::error_code unknown;
    const std::uintmax_t size = std::filesystem::file_size(path, unknown);
    if (std::string fault = unknown ? "" : DataStreamReader::SizeFault(size); !fault.empty()) {
        return ParsedTable{.failure = std::make_exception_ptr(std::length_error(fault))};
    }
    // One that cannot be read now may be whole, and is tried again next time.
    std::optional<FileMgr::ExternalFile> copy = FileMgr::ReadExternal(path);
    return copy ? std::optional(Parse(table, std::move(copy->bytes))) : std::nullopt;
}

ParsedTable TableReadThreadWork::Parse(const TDTableMetaData& table, const std::optional<Bytes>& file) {
    return table.onParse(file ? TableBytes(AsText(*file)) : std::nullopt);
}

}  // namespace Zeb
