/*
 * Checks the small stores that sit beside the main saves: a record of keys and values kept as one
 * text in the preferences, a timer for refreshes, and a list of item pairs. The record tests
 * compare the text after a reload, so only what reached the disk counts.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/system/Preferences.h"
#include "save/record/DataRecord.h"
#include "save/record/DataRefreshTimeRecorder.h"
#include "save/toolkit/ItemPair.h"
#include "support/Testing.h"

namespace Zeb {
namespace {

using namespace Testing;

// Reload drops what is merely in memory. The fallback tells a text that was never written from an
// empty one.
std::string TextOnDisk() {
    Preferences::Reload();
    return Preferences::GetString("DataRecord", "nothing");
}

TEST(DataRecord, SavesChangesAtOnceAndKeepsTheOrderOfKeys) {
    IDataRecord* record = DataRecord::S();
    record->Save();
    // Nothing is written yet, but the key takes its place: guide_1 leads the text below although
    // its true is set last.
    record->SetBool("guide_1", false);
    EXPECT_EQ(TextOnDisk(), "nothing");

    record->AddInt("count", 3);
    record->SetFloat("third", 1.0F / 3);
    record->SetBool("guide_1", true);
    record->AddInt("count", -5);
    record->Save();
    EXPECT_EQ(TextOnDisk(), "|guide_1:1|count:-2|third:0.3333333");

    record->Reset();
    record->Save();
    EXPECT_EQ(TextOnDisk(), "");
}

TEST(DataRecord, StaysDirtyUntilAWriteSucceeds) {
    IDataRecord* record = DataRecord::S();
    const std::filesystem::path obstacle = Preferences::Location().string() + ".tmp";
    // A filled folder in the place of the temporary file makes the write fail.
    std::filesystem::create_directories(obstacle / "in the way");
    record->SetBool("guide_2", true);
    record->Save();
    std::filesystem::remove_all(obstacle);
    // What the preferences still held in memory is gone: only the record store can know it has more to write.
    EXPECT_EQ(TextOnDisk(), "nothing");

    record->Save();
    EXPECT_EQ(TextOnDisk(), "|guide_2:1");
}

TEST(DataRecord, ReadsWhatItCanOfOddText) {
    // A value starts after the first colon, an entry without one is ignored, and the later n wins.
    // The fallback 7 serves absent keys only: a word that is no number reads as 0.
    Preferences::SetString("DataRecord", "|k:a:b||junk|n:1|n:2|word:abc|empty:|f:2.5");
    const IDataRecord* record = DataRecord::S();

    EXPECT_EQ(record->GetString("k", ""), "a:b");
    EXPECT_EQ(record->GetInt("junk", 7), 7);
    EXPECT_EQ(record->GetInt("n", 7), 2);
    EXPECT_FALSE(record->GetBool("n", true));
    EXPECT_EQ(record->GetInt("word", 7), 0);
    EXPECT_EQ(record->GetFloat("empty", 7), 0);
    EXPECT_EQ(record->GetFloat("f", 7), 2.5F);
}

TEST(DataRefreshTimeRecorder, IsDueAtFirstAndThenOnlyAfterItsInterval) {
    DataRefreshTimeRecorder recorder(300);
    EXPECT_TRUE(recorder.needRefresh());
    recorder.RecordRefreshTime();
    // Exactly 300 seconds is not yet due; 301 is.
    SimulatedTime::S().Advance(300);
    EXPECT_FALSE(recorder.needRefresh());
    SimulatedTime::S().Advance(1);
    EXPECT_TRUE(recorder.needRefresh());
}

TEST(ItemPairHandler, LoadedAndNewPairsMarkTheDataDirty) {
    DataDirtyRecorder recorder;
    auto items = FromJson<ItemPairHandler>(Json::Parse(R"({"a":[{"a":5,"b":2},null]})"));
    items.SetDirtyRecorder(&recorder);
    EXPECT_EQ(items.GetItemCount(5), 2);
    EXPECT_EQ(items.GetItemCount(6), 0);
    EXPECT_FALSE(recorder.GetIsDirty());

    // The loaded pair must pass its change on to the list's recorder. At 2 - 2 = 0 it stays in the
    // list.
    items.GetItemPair(5)->AddItemCount(-2);
    EXPECT_TRUE(recorder.GetIsDirty());
    items.AddItemCount(6, 4);
    EXPECT_EQ(ToJson(items).ToString(), R"({"a":[{"a":5,"b":0},{"a":6,"b":4}]})");
}

}  // namespace
}  // namespace Zeb
