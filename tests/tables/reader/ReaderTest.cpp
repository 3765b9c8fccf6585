/*
 * Feeds small tables written as strings to DataStreamReader and TxtReader and compares what comes
 * back. A table for DataStreamReader has three header lines before its data: the first sets the
 * number of columns, the second gives their types and the third their names. Cells flattens a
 * whole table to one string, so that a case can state its result at a glance. The other tests
 * cover size limits, faults noted while numbers are read, reads by column name and the check of
 * columns against an expected list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/Tables.h"
#include "support/Testing.h"
#include "tables/reader/DataStreamReader.h"

namespace Zeb {
namespace {

using namespace Testing;
using testing::ElementsAre;

/// The data rows as "a,b;c,d;".
std::string Cells(std::string_view file) {
    DataStreamReader reader(file);
    std::string cells;
    for (int row = 0; row < reader.GetRowCount(); ++row) {
        // MoreFieldOnRow gives the index of the next cell, or -1 at the end of the row, after
        // which the next call starts on the following row. An empty cell still counts, so "3\t"
        // comes out as "3,".
        for (int column = reader.MoreFieldOnRow(); column != -1; column = reader.MoreFieldOnRow()) {
            cells += (column > 0 ? "," : "") + reader.ReadString();
        }
        cells += ';';
    }
    return cells;
}

TEST(TableReader, SplitsRecordsAndFields) {
    const std::string header = "x\ty\nint\tint\nA\tB\n";
    // The width comes from the first line: left empty, it makes one column, so "1\t2" gives just
    // "1". Cells past the width are dropped, and so is a whole last row without a line feed. Two
    // columns that share a name both give the first one's cell.
    const std::pair<std::string, std::string> cases[] = {
        {header + "1\t2\n3\t\n", "1,2;3,;"},
        {"x\ty\r\nint\tint\r\nA\tB\r\n1\r1\t2\r\n", "1\r1,2;"},
        {"\xEF\xBB\xBF" + header + "1\t2\n", "1,2;"},
        {header + "1\t2\n3\t4", "1,2;"},
        {header + "1\t2\t3\n", "1,2;"},
        {"\nint\tint\nA\tB\n1\t2\n\n", "1;;"},
        {"x\ty\nint\tint\nA\tA\n1\t2\n", "1,1;"},
        {"no line feed", ""},
    };
    for (const auto& [file, cells] : cases) {
        EXPECT_EQ(Cells(file), cells) << file;
    }
}

TEST(TableReader, RefusesMissingHeadersAndShortRows) {
    EXPECT_THROW(DataStreamReader{std::nullopt}, std::invalid_argument);
    // The last is cut off in the middle of its last row, which a whole row without its line feed is not.
    for (const char* file : {"x\n", "x\nint\n", "x\ty\nint\tint\nA\n", "x\ty\nint\tint\nA\tB\n1\n",
                             "x\ty\tz\nint\tint\tint\nA\tB\tC\n1\t2\t3\n22\t1"}) {
        EXPECT_THROW(Cells(file), std::out_of_range) << file;
    }
}

TEST(TableReader, RefusesAFileOrACellLargerThanAnyTableHas) {
    const std::string header = "x\ty\nint\tint\nA\tB\n";
    const std::string longest(DataStreamReader::MAX_CELL_BYTES, 'a');
    EXPECT_EQ(Cells(header + "1\t" + longest + "\n"), "1," + longest + ";");

    const std::pair<std::string, std::string> cases[] = {
        {header + "1\t2\n" + longest + "a\t2\n", "Line 5 of the table has a cell of 32769 bytes, more than the 32768"},
        {header + "1\t" + longest + "a", "Line 4 of the table has a cell of 32769 bytes"},
        {header + std::string(DataStreamReader::MAX_FILE_BYTES - header.size() + 1, '\n'),
         "The table is 2097153 bytes long, more than the 2097152 that any table may be"},
    };
    for (const auto& [file, message] : cases) {
        EXPECT_THAT([&] { DataStreamReader{file}; },
                    testing::ThrowsMessage<std::length_error>(testing::HasSubstr(message)))
            << message;
    }
}

// Read as the packaged tables are read, such cells give 0 and such text nothing; only a replacement is refused for
// them.
TEST(TableReader, NotesNumberCellsWithoutANumberAndTextAfterTheLastLineFeed) {
    const std::string header = "x\ty\nint\tfloat\nCount\tSpeed\n";
    const std::pair<std::string, std::string> cases[] = {
        {header + "1\t2.5\n-3\t 1e3 \n", ""},
        {header + "1\t2.5\nthree\tfast\n", "Line 5 of the table holds no number under Count"},
        {header + "1\tfast\n", "Line 4 of the table holds no number under Speed"},
        {header + "1.5\t2\n", "Line 4 of the table holds no number under Count"},
        {header + "\t2\n", "Line 4 of the table holds no number under Count"},
        {header + "99999999999\t2\n", "Line 4 of the table holds no number under Count"},
        {header + "1\tnan\n", "Line 4 of the table holds no number under Speed"},
    };
    for (const auto& [file, fault] : cases) {
        DataStreamReader reader(file);
        for (int row = 0; row < reader.GetRowCount(); ++row) {
            reader.ReadInt();
            reader.ReadFloat();
            // Both cells are read by now, so this call meets the end of the row and moves on to
            // the next.
            reader.MoreFieldOnRow();
        }
        // The first fault is kept: in "three\tfast" both cells fail, yet the text names Count.
        EXPECT_EQ(reader.notANumber(), fault) << file;
        EXPECT_EQ(reader.TextAfterLastLine(), "") << file;
    }

    EXPECT_EQ(DataStreamReader(header + "1\t2\n3\t4").TextAfterLastLine(),
              "Line 5 of the table has no line feed at its end, where the file was cut off");
    EXPECT_EQ(Cells(header + "1\t2\n3\t4"), "1,2;");
}

TEST(TableReader, ReadsTypedCellsByName) {
    TxtReader reader;
    ASSERT_TRUE(reader.ParseData(TableText({"skipped", "Big|List|None|Flag", "5000000000|1#2##3|null|TRUE"}), 2, 1));

    EXPECT_EQ(reader.GetRows(), 2);
    EXPECT_EQ(reader.ReadInt64(1, "Big"), 5'000'000'000);
    // The empty piece between the two # signs counts as 0 and keeps its place.
    EXPECT_THAT(reader.ReadIntArray(1, "List", '#'), ElementsAre(1, 2, 0, 3));
    EXPECT_THAT(reader.ReadStringArray(1, "None", '#'), ElementsAre());
    EXPECT_TRUE(reader.ReadBool(1, "Flag"));
    EXPECT_EQ(reader.ReadString(1, "Unknown"), "");
    // Row 2 lies past the two rows there are and gives 0 instead of failing.
    EXPECT_EQ(reader.ReadInt(2, "Big"), 0);
}

TEST(TableReader, ReportsTypesAndColumnsThatDoNotMatch) {
    using enum DataStreamReader::FieldType;
    const LogCapture log;
    const DataStreamReader reader(TableText({"a|b|c", "int|Bool|float", "Id|New|Speed"}));

    reader.CheckFieldMatch({{"Id", 0}, {"Old", 1}, {"Speed", 2}}, "cars");

    EXPECT_THAT(reader.fieldTypes(), ElementsAre(Int, Unkown, Float));
    EXPECT_THAT(log.lines(), ElementsAre("Found a new Field :New In cars", "Field :Old  removed In cars"));
}

}  // namespace
}  // namespace Zeb
