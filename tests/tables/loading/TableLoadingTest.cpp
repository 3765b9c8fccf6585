/*
 * Runs the real loading of tables, from files on disk to rows in the table classes. A downloaded
 * file takes the place of the packaged one; if it is damaged, it is renamed with .damaged at its
 * end and the packaged rows are used. Files are read and parsed in the background, and the rows
 * appear in a later frame, so the tests run frames until loading has finished. A replacement meant
 * for the start has to be in place before StartUp, while the reload tests call TableMgr::ReadAll
 * afterwards.
 */
#include <atomic>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/actor/AbstractActor.h"
#include "core/events/EventSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/BackgroundWork.h"
#include "resources/files/FileMgr.h"
#include "resources/files/FilePath.h"
#include "support/FolderWatch.h"
#include "support/Tables.h"
#include "support/Testing.h"
#include "tables/game/TDLevelTable.h"
#include "tables/game/TDRebornTable.h"
#include "tables/language/I18Mgr.h"
#include "tables/language/TDLanguageTable.h"
#include "tables/loading/TableHelper.h"
#include "tables/loading/TableMgr.h"
#include "tables/loading/TableModule.h"
#include "tables/service/TDRemoteConfigTable.h"
#include "tables/toolkit/AbstractTableModule.h"
#include "tables/toolkit/LandTables.h"

namespace Zeb {
namespace {

using namespace Testing;

class Actor final : public AbstractActor {};

class TableThread : public testing::Test {
protected:
    // Loads the start-up tables as the game does and returns when they are in. I18Mgr comes first,
    // since it decides which language file is read. The module must not be finished right after it
    // is added, because its work is spread over later frames.
    TableModule* StartUp() {
        I18Mgr::S()->Init();
        TableModule* module = m_Actor->AddCom<TableModule>();
        EXPECT_FALSE(module->isTableLoadFinish());
        EXPECT_TRUE(RunUntil([&] { return module->isTableLoadFinish(); }));
        return module;
    }

    LogCapture m_Log;
    Actor* m_Actor = &SceneObject::Create("Actor").AddComponent<Actor>();
};

// A downloaded copy has the same relative path as the packaged table, under the folder for
// downloaded resources.
std::filesystem::path ReplacementPath(std::string_view table) {
    return FilePath::persistentDataPath4Res() + TableHelper::GetTableFilePath(table);
}

// Counts line feeds less the heading lines, so it equals a table's count() as long as every
// packaged row ends with a line feed and no key repeats. It reads the packaged file even while a
// replacement lies in its place.
int PackagedRows(std::string_view table) {
    const auto file = FileMgr::S()->ReadSyncInternal(TableHelper::GetTableFilePath(table));
    return static_cast<int>(std::ranges::count(AsText(file.value()), '\n')) - DataStreamReader::SCHEME_ROW_LEN;
}

/// A downloaded table that cannot stand in for the packaged one, and what the log says of it.
struct DamagedTable {
    // Also becomes the end of the test's name through PrintTo, so it must be unique and made of
    // letters and digits.
    std::string_view name;
    std::string text;
    // A part of the log line, in some cases without its beginning or end.
    std::string_view fault;

    friend void PrintTo(const DamagedTable& table, std::ostream* out) { *out << table.name; }
};

/// A reborn table whose last row is the one given, with no line feed after it.
std::string EndingWithoutLineFeed(std::string_view lastRow) {
    std::string text = TableText("ID|Level|Cost", {"1|1|10", lastRow});
    // Takes off the line feed that TableText puts after the last row.
    text.pop_back();
    return text;
}

class DamagedReplacement : public TableThread, public testing::WithParamInterface<DamagedTable> {};

TEST_P(DamagedReplacement, IsKeptAsideAndThePackagedTableLoadedInstead) {
    ReplaceTableFile("reborn", GetParam().text);
    StartUp();

    // The damage is reported once, as an unusable file and not as a parse error, which would mean
    // that the table went without its rows.
    EXPECT_EQ(m_Log.Count("cannot be used"), 1);
    EXPECT_TRUE(m_Log.Has(GetParam().fault));
    EXPECT_FALSE(m_Log.Has("Parse table error"));
    // Moved, not copied: with its old path free, the next start does not meet the damaged file
    // again.
    EXPECT_FALSE(std::filesystem::exists(ReplacementPath("reborn")));
    EXPECT_TRUE(std::filesystem::exists(ReplacementPath("reborn").string() + ".damaged"));
    EXPECT_EQ(TDRebornTable::count(), PackagedRows("reborn"));
    // One damaged table must not keep the others from loading.
    EXPECT_GT(TDLevelTable::count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Reborn, DamagedReplacement,
    testing::Values(
        DamagedTable{"Empty", "", "(it has no rows)"},
        DamagedTable{"HeaderOnly", TableText("ID|Level|Cost", {}), "(it has no rows)"},
        DamagedTable{"Garbled", "<html>\n<body>\n502 Bad Gateway\n</body>\n</html>\n",
                     "(The table's third line does not name its key, ID)"},
        DamagedTable{"ShortRow", TableText("ID|Level|Cost", {"1|1|10", "2", "3|3|30"}),
                     "(Line 5 of the table has no field 2)"},
        DamagedTable{"CutInItsLastRow", EndingWithoutLineFeed("2|2"),
                     "(Line 5 of the table is cut short after 2 of its 3 fields)"},
        DamagedTable{"CutAfterItsLastDigit", EndingWithoutLineFeed("2|2|2"),
                     "(Line 5 of the table has no line feed at its end, where the file was cut off)"},
        DamagedTable{"WordsForNumbers", TableText("ID|Level|Cost", {"1|1|10", "2|2|five"}),
                     "(the Cost of its row 2 is no number that the game can use)"},
        DamagedTable{"WordForAWholeNumber", TableText("ID|Level|ProfitCount|Cost", {"1|1|1|10", "2|2|three|20"}),
                     "(Line 5 of the table holds no number under ProfitCount)"},
        DamagedTable{"NothingForAWholeNumber", TableText("ID|Level|Cost", {"1||10", "2|2|20"}),
                     "(Line 4 of the table holds no number under Level)"},
        DamagedTable{"LongerThanAnyTable",
                     TableText("ID|Level|Cost", {"1|1|10"}) + std::string(DataStreamReader::MAX_FILE_BYTES, '\n'),
                     "bytes long, more than the 2097152 that any table may be)"},
        DamagedTable{"LongerCellThanAnyTable",
                     TableText("ID|Level|Cost", {"1|1|10", std::string(40000, '9') + "|2|20"}),
                     "(Line 5 of the table has a cell of 40000 bytes"}),
    testing::PrintToStringParamName());

// Returns a string of the caller's own, which the tests may mangle without touching the packaged
// file.
std::string PackagedText(std::string_view table) {
    return std::string(AsText(FileMgr::S()->ReadSyncInternal(TableHelper::GetTableFilePath(table)).value()));
}

/// A language table that the game cannot speak from, made when its test runs, for some are the packaged one mangled.
struct DamagedLanguageTable {
    std::string_view name;
    // A plain function pointer, so the lambdas given for it can capture nothing and must fetch the
    // packaged text themselves.
    std::string (*text)();

    friend void PrintTo(const DamagedLanguageTable& table, std::ostream* out) { *out << table.name; }
};

class DamagedLanguage : public TableThread, public testing::WithParamInterface<DamagedLanguageTable> {};

TEST_P(DamagedLanguage, IsKeptAsideAndThePackagedTextsShown) {
    ReplaceTableFile("language", GetParam().text());
    StartUp();

    // All of these are refused for the same reason, however different the damage.
    EXPECT_EQ(m_Log.Count("cannot be used (it lacks rows that the game needs)"), 1);
    EXPECT_TRUE(std::filesystem::exists(ReplacementPath("language").string() + ".damaged"));
    EXPECT_EQ(TDLanguageTable::count(), PackagedRows("language"));
    // Shows that the texts really are the packaged ones, which a count of rows would not.
    EXPECT_EQ(TDLanguageTable::Get("CutPriceTitle"), "Gold per cut");
}

INSTANTIATE_TEST_SUITE_P(
    Language, DamagedLanguage,
    testing::Values(DamagedLanguageTable{"RandomBytes",
                                         [] {
                                             return std::string(
                                                 "\x8f\x03q\xe2\n\x1b\t\xfe\n7\x91\tZ\n\x02\x7f\x88\n\xc3\t\x10\x99\n");
                                         }},
                    DamagedLanguageTable{"KeysWithoutTexts",
                                         [] {
                                             std::istringstream lines(PackagedText("language"));
                                             std::string keys;
                                             for (std::string line; std::getline(lines, line);) {
                                                 // Cuts the line at its first tab. The number of
                                                 // lines stays the same, so counting rows would not
                                                 // reveal the loss. A line without a tab is kept
                                                 // whole, since substr then runs to the end.
                                                 keys += line.substr(0, line.find('\t')) + '\n';
                                             }
                                             return keys;
                                         }},
                    DamagedLanguageTable{"OneUpgradePictureMissing",
                                         [] {
                                             std::string text = PackagedText("language");
                                             // Spoils one key and keeps the length of the file, so
                                             // a single missing row must be enough for refusal.
                                             // Were the key not in the packaged text, replace
                                             // would throw and the test would fail.
                                             text.replace(text.find("OfflineTimeUI"), 2, "__");
                                             return text;
                                         }}),
    testing::PrintToStringParamName());

// Never opened, for a pipe would keep the loading thread waiting for a writer.
TEST_F(TableThread, APipeInPlaceOfATableIsPassedOverAndSaidSo) {
    const std::filesystem::path path = ReplacementPath("reborn");
    // mkfifo does not create missing folders.
    std::filesystem::create_directories(path.parent_path());
    ASSERT_EQ(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0);
    StartUp();

    EXPECT_EQ(m_Log.Count("reborn.txt is no plain file, so it is passed over and the packaged copy is used"), 1);
    EXPECT_EQ(TDRebornTable::count(), PackagedRows("reborn"));
    // Unlike a damaged file, the pipe stays where it is and is not renamed.
    EXPECT_TRUE(std::filesystem::is_fifo(path));
}

// Read, a file as large as that would fill the memory before the reader could refuse it.
TEST_F(TableThread, ATableOfGigabytesIsRefusedByItsSizeUnread) {
    // Widened before the shift, for 4294967296 does not fit in 32 bits.
    constexpr std::uintmax_t GIGABYTES = std::uintmax_t{4} << 30U;
    const std::filesystem::path path = ReplacementPath("reborn");
    ReplaceTableFile("reborn", "");
    // Sets the size without writing the contents, which on common Linux file systems takes up
    // hardly any disk space.
    std::filesystem::resize_file(path, GIGABYTES);
    // Starts after the file has been prepared, so that the test's own handling of it is not taken
    // for a use by the loader.
    FolderWatch watch(path.parent_path());
    std::atomic<bool> finished = false;
    std::atomic<bool> used = false;
    std::jthread watcher([&] {
        while (!finished) {
            for (const FolderWatch::Use& use : watch.Take(std::chrono::milliseconds(20))) {
                // The loader may use other files in this folder, and they do not matter here.
                if (use.name != path.filename()) continue;
                used = true;
                // Ends a read that should never have begun before it takes the memory of the machine.
                std::error_code ignored;
                // The file may have been renamed by now. The overload that throws would end the
                // whole program from this thread.
                std::filesystem::resize_file(path, 0, ignored);
            }
        }
    });
    StartUp();
    // Set before the join, which would otherwise wait forever for the loop to end. The join in
    // turn comes before used is judged.
    finished = true;
    watcher.join();

    // Holds together with the renaming checked below: the file is moved aside by its size without
    // having been opened.
    EXPECT_FALSE(used);
    EXPECT_TRUE(m_Log.Has("reborn.txt cannot be used (The table is 4294967296 bytes long, more than the 2097152"));
    EXPECT_TRUE(std::filesystem::exists(path.string() + ".damaged"));
    EXPECT_EQ(TDRebornTable::count(), PackagedRows("reborn"));
}

TEST_F(TableThread, AWholeLanguageReplacementIsReadAsItIs) {
    std::string text = PackagedText("language");
    // Alters one text and no key, so the table still has all the rows that the game needs.
    text.replace(text.find("Gold per cut"), 4, "Coins");
    ReplaceTableFile("language", text);
    StartUp();

    EXPECT_FALSE(m_Log.Has("cannot be used"));
    EXPECT_EQ(TDLanguageTable::Get("CutPriceTitle"), "Coins per cut");
    // A good replacement stays in place for the next start.
    EXPECT_TRUE(std::filesystem::exists(ReplacementPath("language")));
}

TEST_F(TableThread, AReloadPutsADamagedReplacementAsideAndTakesThePackagedRows) {
    ReplaceTableFile("remote_config", TableText("Id|Value", {"key_app_state|review"}));
    StartUp();
    ASSERT_EQ(TDRemoteConfigTable::QueryString("key_app_state", "gone"), "review");
    // Damages the file after a good start, so that the table already holds the downloaded rows
    // when it is reloaded.
    ReplaceTableFile("remote_config", "ID");

    m_Actor->StartTask(TableMgr::S()->ReadAll({TDRemoteConfigTable::metaData()}, nullptr));
    ASSERT_TRUE(RunUntil([] { return !TableMgr::S()->isLoading(); }));

    // The packaged value is "online". "review" would mean that the old rows had stayed, and "gone"
    // that the table had been emptied.
    EXPECT_EQ(TDRemoteConfigTable::QueryString("key_app_state", "gone"), "online");
    EXPECT_EQ(m_Log.Count("cannot be used (it has no rows)"), 1);
}

TEST_F(TableThread, ReloadedRowsAppearOnlyWithTheCallback) {
    StartUp();
    // Written after StartUp, so the table still holds the packaged "online" when the reload
    // begins.
    ReplaceTableFile("remote_config", TableText("Id|Value", {"key_app_state|review"}));
    const auto state = [] { return TDRemoteConfigTable::QueryString("key_app_state", "gone"); };
    std::string seenByCallback;

    m_Actor->StartTask(TableMgr::S()->ReadAll({TDTrunckTable::metaData(), TDRemoteConfigTable::metaData()},
                                              [&] { seenByCallback = state(); }));
    EXPECT_EQ(state(), "online");
    // The background work is now done, yet the old value must still show: rows are swapped in by a
    // frame, not by the thread that parsed them.
    BackgroundWork::WaitUntilIdle();
    EXPECT_EQ(state(), "online");
    EXPECT_TRUE(TableMgr::S()->isLoading());
    RunFrames(2);

    // The callback already sees the new rows, so code that waits for it can read them at once.
    EXPECT_EQ(seenByCallback, "review");
    EXPECT_FALSE(TableMgr::S()->isLoading());
    // The first table fails to parse, which stops neither the second one nor the callback.
    EXPECT_TRUE(m_Log.Has("Parse table error TDtrunck"));
}

TEST_F(TableThread, AnAbandonedLoadChangesNothing) {
    m_Actor->StartTask(TableMgr::S()->ReadAll({TDLevelTable::metaData()}, [] { ADD_FAILURE(); }));
    // Stopped before a frame has run, so the load must publish no rows, skip its callback and
    // still clear isLoading, or later loads would find it busy.
    m_Actor->StopAllTasks();
    RunFrames(2);

    EXPECT_EQ(TDLevelTable::count(), 0);
    EXPECT_FALSE(TableMgr::S()->isLoading());
}

TEST_F(TableThread, TheModuleSwitchesToOtherFiles) {
    TableModule* module = StartUp();
    ReplaceTableFile("grass_area_c", TableText("ID", {"4"}));
    bool announced = false;
    // Registered before the switch, so that the event cannot be missed.
    EventSystem::S()->Register(EventID::OnLanguageTableSwitchFinish, [&] { announced = true; });

    // The language switch starts in the callback of the first switch, so the two loads follow one
    // another.
    module->SwitchGrassAreaTable("grass_area_c", [&] { module->SwitchLanguage("zh"); });
    ASSERT_TRUE(RunUntil([&] { return announced; }));

    EXPECT_TRUE(module->isTableLoadFinish());
    // The one row of grass_area_c lands in TDGrassAreaTable: the switch changes the file and not
    // the class that holds the rows.
    EXPECT_EQ(TDGrassAreaTable::count(), 1);
    EXPECT_EQ(TDLanguageTable::Get("Day"), "天");
}

TEST_F(TableThread, AFrameworkModuleFollowsTheLanguage) {
    class Module final : public AbstractTableModule {};
    const Module* module = m_Actor->AddCom<Module>();
    ASSERT_TRUE(RunUntil([&] { return module->isTableLoadFinish(); }));
    std::string label;
    // Reads the text inside the callback, so label turns out Chinese only if the new texts are
    // loaded before it is called.
    AbstractTableModule::SetReTranslation([&] { label = TDLanguageTable::Get("Day"); });

    // Nothing here calls the module: it has to learn of the switch by itself and load again, or
    // label stays empty.
    I18Mgr::S()->SwitchLanguage(SystemLanguage::Chinese);
    ASSERT_TRUE(RunUntil([&] { return module->isTableLoadFinish(); }));

    EXPECT_EQ(label, "天");
}

}  // namespace
}  // namespace Zeb
