// A table file, as the content server or the package hands it over. The first byte chooses the table.

#include "FuzzSupport.h"
#include "tables/loading/TableMgr.h"
#include "tables/loading/TableModule.h"

using namespace Zeb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool listed = (TableModule::InitPreLoadTableMetaData(), true);
    (void)listed;
    if (size == 0) return 0;
    const auto& tables = TableConfig::preLoadTableArray;
    const TDTableMetaData& table = tables[data[0] % tables.size()];
    // A broken file is reported in the result, never thrown.
    const ParsedTable parsed = table.onParse(Fuzz::Text(data + 1, size - 1));
    parsed.install();
    return 0;
}
