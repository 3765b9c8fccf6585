#pragma once

#include <exception>
#include <functional>
#include <string>

#include "tables/reader/DataStreamReader.h"

namespace Zeb {

/// A table file that has been parsed aside, on any thread, while readers still see the old rows.
struct ParsedTable {
    /// Swaps the new rows in. For the main thread only.
    std::function<void()> install;
    /// What cut the parse short, if anything did.
    std::exception_ptr failure;
};

using DTableOnParse = std::function<ParsedTable(TableBytes)>;

/// Tells the loader which file to read and how to parse it.
struct TDTableMetaData {
    DTableOnParse onParse;
    std::string tableName;
};

}  // namespace Zeb
