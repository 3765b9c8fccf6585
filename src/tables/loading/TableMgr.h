#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/Run.h"
#include "core/singleton/TSingleton.h"
#include "engine/scene/Task.h"
#include "tables/TDTableMetaData.h"

namespace Zeb {

class TableReadThreadWork;

/// Which tables to load; a table module fills the lists.
struct TableConfig {
    static inline std::vector<TDTableMetaData> preLoadTableArray;
    static inline std::vector<TDTableMetaData> delayLoadTableArray;
};

/// Loads tables on a worker thread while frames go on. The caller runs the returned task; the new rows appear all at
/// once, on the main thread, just before the callback.
class TableMgr final : public TSingleton<TableMgr> {
public:
    /// Loads the start-up list. A worker that cannot start throws here, at the call, so that the start-up hears of it
    /// rather than wait for tables that never come.
    Task PreReadAll(Run<> onLoadFinish);
    /// Loads these tables, keeping `isLoading` and `tableReadProgress`.
    Task ReadAll(std::vector<TDTableMetaData> dataArray, Run<> onLoadFinish);
    /// Loads both lists of `TableConfig` before it returns.
    void ReloadAll();

    static std::unique_ptr<TableReadThreadWork> CreateTableReadJobs(std::span<const TDTableMetaData> tableArrayA,
                                                                    std::span<const TDTableMetaData> tableArrayB = {});

    float tableReadProgress() const { return m_TableReadProgress; }
    bool isLoading() const { return m_Loading.use_count() > 1; }

private:
    static Task AwaitStartUpTables(std::unique_ptr<TableReadThreadWork> job, Run<> onLoadFinish);

    float m_TableReadProgress = 0;
    /// Each running `ReadAll` holds a copy.
    std::shared_ptr<const void> m_Loading = std::make_shared<char>();
};

}  // namespace Zeb
