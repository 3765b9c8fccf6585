#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/Prelude.h"
#include "engine/assets/Bytes.h"
#include "tables/TDTableMetaData.h"

namespace Zeb {

/// Reads and parses a list of tables, in order, on a thread of its own. No failure stops it.
/// The tables themselves change only in `Finish`, so the main thread never sees one half built.
class TableReadThreadWork {
public:
    /// A job without a parser is ignored.
    void AddJob(std::string tableName, DTableOnParse onParse);
    void Start();
    /// Waits for the worker, if it is still running, and installs what it parsed.
    void Finish();

    bool IsDone() const { return m_IsDone.load(std::memory_order_acquire); }
    int finishedCount() const { return m_FinishedCount; }
    int readMaxCount() const { return m_ReadMaxCount; }

    /// Reads, parses and installs one table on the calling thread.
    static void ReadSync(const DTableOnParse& onParse, const std::string& fileName);

private:
    using Installer = std::function<void()>;

    void Work();
    /// A downloaded copy that does not parse whole into rows is set aside, and the packaged one read instead.
    static Installer ReadTable(const TDTableMetaData& table);
    /// Nothing when the file cannot be read.
    static std::optional<ParsedTable> ParseExternal(const TDTableMetaData& table, const std::string& path);
    static ParsedTable Parse(const TDTableMetaData& table, const std::optional<Bytes>& file);

    std::vector<TDTableMetaData> m_RequestFilePathQueue;
    std::vector<Installer> m_Installers;
    std::atomic<bool> m_IsDone = false;
    std::atomic<int> m_FinishedCount = 0;
    int m_ReadMaxCount = 0;
    // Last, so that an abandoned job joins its worker before anything that the worker uses goes away.
    std::jthread m_Thread;
};

}  // namespace Zeb
