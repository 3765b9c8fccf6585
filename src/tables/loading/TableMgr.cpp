#include "tables/loading/TableMgr.h"

#include <algorithm>

#include "tables/loading/TableReadThreadWork.h"

namespace Zeb {

// Both tasks wait a frame before their first look at the worker, so that the frame in which a load ends does not
// depend on a race with it.

Task TableMgr::PreReadAll(Run<> onLoadFinish) {
    auto job = CreateTableReadJobs(TableConfig::preLoadTableArray);
    job->Start();
    return AwaitStartUpTables(std::move(job), std::move(onLoadFinish));
}

Task TableMgr::AwaitStartUpTables(std::unique_ptr<TableReadThreadWork> job, Run<> onLoadFinish) {
    do {
        co_await NextFrame();
    } while (!job->IsDone());
    job->Finish();
    onLoadFinish();
}

Task TableMgr::ReadAll(std::vector<TDTableMetaData> dataArray, Run<> onLoadFinish) {
    // A token, not a flag, since loads may overlap and a task may be stopped halfway.
    auto loading = m_Loading;
    const auto job = CreateTableReadJobs(dataArray);
    job->Start();
    do {
        m_TableReadProgress =
            static_cast<float>(job->finishedCount()) / static_cast<float>(std::max(job->readMaxCount(), 1));
        co_await NextFrame();
    } while (!job->IsDone());
    job->Finish();
    loading.reset();
    onLoadFinish();
}

void TableMgr::ReloadAll() {
    const auto job = CreateTableReadJobs(TableConfig::preLoadTableArray, TableConfig::delayLoadTableArray);
    job->Start();
    job->Finish();
}

std::unique_ptr<TableReadThreadWork> TableMgr::CreateTableReadJobs(std::span<const TDTableMetaData> tableArrayA,
                                                                   std::span<const TDTableMetaData> tableArrayB) {
    auto job = std::make_unique<TableReadThreadWork>();
    for (const std::span<const TDTableMetaData> tables : {tableArrayA, tableArrayB}) {
        for (const TDTableMetaData& table : tables) {
            job->AddJob(table.tableName, table.onParse);
        }
    }
    return job;
}

}  // namespace Zeb
