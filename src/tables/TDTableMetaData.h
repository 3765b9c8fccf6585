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
    /// The rows read, before any failure.
    int rows = 0;
    /// Where the file ends without a line feed, as one cut off does; empty when it ends with one.
    std::string cut;
    /// What the game could not compute with, where the first such cell is; empty when there is none.
    std::string unusable;
    /// False when rows that the game cannot play without are missing.
    bool isComplete = true;

    /// Why the file cannot stand in for the packaged one (it did not parse whole, has no rows, was cut off, holds a
    /// cell that the game cannot compute with or lacks rows that the game needs); empty when it can.
    std::string Fault() const;
};

using DTableOnParse = std::function<ParsedTable(TableBytes)>;

/// Tells the loader which file to read and how to parse it.
struct TDTableMetaData {
    DTableOnParse onParse;
    std::string tableName;
};

}  // namespace Zeb
