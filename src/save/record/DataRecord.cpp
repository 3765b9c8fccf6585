/*
 * Holds the one store in use and makes the default one on demand. Init is called only on that
 * default, not on a store passed to SetInstance.
 */
#include "save/record/DataRecord.h"

#include "save/record/DataRecord_Default.h"

namespace Zeb {

IDataRecord* DataRecord::S() {
    if (!s_Record) {
        s_Record = std::make_unique<DataRecord_Default>();
        s_Record->Init();
    }
    return s_Record.get();
}

void DataRecord::SetInstance(std::unique_ptr<IDataRecord> record) {
    if (record) {
        s_Record = std::move(record);
    }
}

}  // namespace Zeb
