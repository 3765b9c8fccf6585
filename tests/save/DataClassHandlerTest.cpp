/*
 * Drives DataClassHandler through loads and saves of two small data classes and judges the outcome
 * by the bytes on disk, the log and the reports of SaveFailures. A typical test plants enciphered
 * or broken bytes at the handler's path, calls Load and then Save, and reads the file back without
 * the handler. The handler is reached through static calls, so a test owns no handler object and
 * works on whatever Load has put into data(). Parameterised suites tell a save that is lost as a
 * whole from one that loses single fields.
 */
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/crypto/EncryptUtil.h"
#include "core/events/EventSystem.h"
#include "engine/assets/Bytes.h"
#include "engine/system/Files.h"
#include "engine/system/SaveFailures.h"
#include "save/DataClassHandler.h"
#include "support/Testing.h"

namespace Zeb {
namespace {

using namespace Testing;
namespace fs = std::filesystem;

struct Purse final : IDataClass {
    // One recorder serves every Purse, so the copy that SavedCoins reads from disk shares its
    // dirty mark with the handler's data.
    static inline DataDirtyRecorder s_Recorder;

    Purse() { SetDirtyRecorder(&s_Recorder); }

    static void Describe(Fields<Purse>& fields) {
        // The order of these calls is the order of the keys in the file, which the tests that
        // compare a whole save rely on.
        fields.Add("coins", &Purse::coins);
        fields.Add("level", &Purse::level);
    }

    // 10 differs from the 0 that coins starts with, so a test can tell a new player from a save
    // whose coins were unusable.
    void InitWithEmptyData() override { coins = 10; }
    void OnDataLoadFinish() override {
        // Throwing rejects a save that was itself readable. It comes before the count, so a
        // rejected load does not show in loads.
        if (coins < 0) {
            throw std::runtime_error("in debt");
        }
        ++loads;
    }

    // Changes a value and marks the data dirty. Writing to coins directly leaves the mark alone,
    // and an unforced Save then skips the change.
    void Earn() {
        ++coins;
        SetDataDirty();
    }

    int coins = 0;
    int level = 1;
    // Not named in Describe, so it is not saved: it counts the finished loads of this one object.
    int loads = 0;
};

using Handler = DataClassHandler<Purse>;

// Gives the bytes that the handler writes for this JSON. Equal text gives equal bytes, so a file
// can be compared whole.
std::string Enciphered(std::string_view json) {
    return EncryptUtil::AesStr(json, "juicymelons", "sharpblades");
}

// Plants raw bytes as the save, whether or not they can be deciphered. ASSERT_TRUE returns from
// the function it stands in, which therefore has to return void.
void Store(std::string_view bytes) {
    ASSERT_TRUE(Files::WriteSafely(Handler::dataFilePath(), bytes));
}

/// -1 while there is no save.
int SavedCoins() {
    // Reads the file into a new Purse instead of asking the handler, so changes that exist only in
    // memory do not show.
    const auto saved = SerializeHelper::DeserializeJson<Purse>(Handler::dataFilePath(), true);
    return saved ? saved->coins : -1;
}

// The expected names are literals on purpose: a player's save is found by its name, so another way
// of deriving it would leave existing saves behind. With false the type's name stays as it is.
TEST(DataClass, FileNamesNeverChange) {
    EXPECT_THAT(DataClassFile::PathOf("abc", true), testing::EndsWith("/cache/96354"));
    EXPECT_THAT(DataClassFile::PathOf("Zeb.PlayerInfo", true), testing::EndsWith("/cache/679270182"));
    EXPECT_THAT(DataClassFile::PathOf("Zeb.PlayerInfo", false), testing::EndsWith("/cache/Zeb.PlayerInfo"));
}

TEST(DataClass, ANewPlayerIsSavedOnlyWhenDirtyOrForced) {
    // Before the first Load there is no data to write, so even a forced save leaves no file.
    Handler::Save(true);
    EXPECT_EQ(SavedCoins(), -1);

    Handler::Load();
    // Data made for a new player starts out dirty, so this save needs no force.
    Handler::Save();
    EXPECT_EQ(Files::Read(Handler::dataFilePath()), Enciphered(R"({"coins":10,"level":1})"));

    // Set past the dirty mark: the plain save keeps 10 on disk, and the forced one writes 20.
    Handler::data()->coins = 20;
    Handler::Save();
    EXPECT_EQ(SavedCoins(), 10);
    Handler::Save(true);
    EXPECT_EQ(SavedCoins(), 20);
}

// Anyone with the two settings can read a save with standard tools, which is what a support request needs.
TEST(DataClass, TheStandardToolDeciphersASave) {
    Handler::Load();
    Handler::Save();
    // openssl takes the key and the initial vector as hex digits, made here from the same bytes
    // that the game's own cipher uses.
    const auto hexOf = [](std::string_view text) {
        return EncryptUtil::ToHexString(AsBytes(EncryptUtil::FormatByte(text)));
    };
    // With -A openssl reads the base64 as one line, and the single quotes let the path hold
    // spaces.
    const std::string command = "openssl enc -d -aes-128-cbc -base64 -A -K " + hexOf("juicymelons") + " -iv " +
                                hexOf("sharpblades") + " -in '" + Handler::dataFilePath() + "'";
    // pclose as the deleter closes the pipe and waits for openssl. The pointer shows only that a
    // shell could be started; a failure of openssl appears as wrong text below.
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    ASSERT_TRUE(pipe);
    std::string plain;
    // The character stays an int until it is compared, since EOF lies outside the values of a
    // byte.
    for (int c = std::fgetc(pipe.get()); c != EOF; c = std::fgetc(pipe.get())) plain += static_cast<char>(c);
    EXPECT_EQ(plain, R"({"coins":10,"level":1})");
}

TEST(DataClass, ASaveOfAnotherVersionLoadsOnce) {
    // The unknown key is skipped together with its nested value, and the missing level keeps its
    // initial 1. The second Load finds the data there already, so loads stays at 1.
    Store(Enciphered(R"({"retired":[1,{}],"coins":77})"));
    Handler::Load();
    Handler::Load();

    EXPECT_EQ(Handler::data()->coins, 77);
    EXPECT_EQ(Handler::data()->level, 1);
    EXPECT_EQ(Handler::data()->loads, 1);
    EXPECT_FALSE(Handler::data()->GetIsDataDirty());
}

struct Damage {
    std::string name;
    std::string bytes;
    std::string logged;

    // PrintToStringParamName builds the test's name from this output, so each name must be unique
    // and hold only letters, digits and underscores.
    friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }
};

class DamagedSave : public testing::TestWithParam<Damage> {};

// Rejection happens at different depths, but the outcome is the same: the bytes move aside
// unchanged and a new player with 10 coins is saved. The single load counted is that of the new
// data.
TEST_P(DamagedSave, IsKeptAsideAndThePlayerStartsAfresh) {
    const LogCapture log;
    Store(GetParam().bytes);
    Handler::Load();
    Handler::Save();

    EXPECT_TRUE(log.Has(GetParam().logged));
    EXPECT_EQ(Handler::data()->loads, 1);
    EXPECT_EQ(SavedCoins(), 10);
    EXPECT_EQ(Files::Read(Handler::dataFilePath() + ".damaged"), GetParam().bytes);
}

// The cases fail one stage later each time. 24 letters of base64 are 18 bytes, which is no whole
// number of 16-byte AES blocks; null deciphers and parses but is no object; -1 is a sound number
// that OnDataLoadFinish refuses.
INSTANTIATE_TEST_SUITE_P(DataClass, DamagedSave,
                         testing::Values(Damage{"NotBase64", "?!", "DeserializeJson Failed!"},
                                         Damage{"Truncated", Enciphered(R"({"coins":123456,"level":2})").substr(0, 24),
                                                "DeserializeJson Failed!"},
                                         Damage{"NoObject", Enciphered("null"), "DeserializeJson Failed!"},
                                         Damage{"Rejected", Enciphered(R"({"coins":-1})"), "in debt"}),
                         testing::PrintToStringParamName());

class WrongKindOfValue : public testing::TestWithParam<std::string_view> {};

// One value of the wrong kind must not cost a veteran everything else.
TEST_P(WrongKindOfValue, TakesItsFirstValueAndTheRestIsKept) {
    // Doubled braces are fmt's way to write one. The parameter goes in as raw JSON, so 0.5 gives
    // {"coins":0.5,"level":7}.
    const std::string bytes = Enciphered(fmt::format(R"({{"coins":{},"level":7}})", GetParam()));
    Store(bytes);
    const LogCapture log;
    Handler::Load();

    // The initial value of the field, not the 10 of a new player, because the save as a whole was
    // accepted.
    EXPECT_EQ(Handler::data()->coins, 0);
    EXPECT_EQ(Handler::data()->level, 7);
    EXPECT_THAT(Handler::data()->badFields(), testing::ElementsAre("coins"));
    EXPECT_TRUE(log.Has("The saved coins cannot be used"));
    EXPECT_EQ(Files::Read(Handler::dataFilePath() + ".damaged"), bytes);
    // The file stays until the save that replaces it, so that a crash meanwhile costs nothing.
    EXPECT_EQ(Files::Read(Handler::dataFilePath()), bytes);
    Handler::Save();
    EXPECT_EQ(SavedCoins(), 0);
}

// 2147483648 is one more than a 32-bit int can hold. The quoted 50 shows that text is not
// converted to a number.
INSTANTIATE_TEST_SUITE_P(DataClass, WrongKindOfValue, testing::Values("0.5", "2147483648", "null", R"("50")", "[]"));

struct Pocket {
    static void Describe(Fields<Pocket>& fields) { fields.Add("coins", &Pocket::coins); }

    int coins = 0;
};

/// Has what the game never saves null or empty: a text, a list of records, and a name it always gives.
struct Wallet final : IDataClass {
    static void Describe(Fields<Wallet>& fields) {
        // NeverEmpty makes an empty value count as damage. Without it motto may be empty but not
        // null, while nickname may also be null because it is optional.
        fields.Add("owner", &Wallet::owner).NeverEmpty();
        fields.Add("motto", &Wallet::motto);
        fields.Add("nickname", &Wallet::nickname);
        fields.Add("pockets", &Wallet::pockets).NeverEmpty();
        fields.Add("level", &Wallet::level);
    }

    std::string owner = "nobody";
    std::string motto;
    std::optional<std::string> nickname;
    std::vector<std::shared_ptr<Pocket>> pockets;
    int level = 1;
};

struct Repair {
    const char* name;
    // One or more whole JSON members without the outer braces, to be set into a larger object.
    const char* saved;
    /// The field named as damaged; none for a save that the game may write.
    const char* damaged;

    friend void PrintTo(const Repair& repair, std::ostream* out) { *out << repair.name; }
};

class UnwrittenValue : public testing::TestWithParam<Repair> {};

// A value that the game never writes is damage even where it reads as something, and costs only itself.
TEST_P(UnwrittenValue, IsNamedKeptAsideAndToldAndTheRestIsKept) {
    using WalletHandler = DataClassHandler<Wallet>;
    // In the two list cases the key pockets stands twice in the text. The damaged value comes
    // first and has to be reported although a usable list follows.
    const std::string bytes =
        Enciphered(fmt::format(R"({{"level":7,{},"pockets":[{{"coins":1}},{{"coins":3}}]}})", GetParam().saved));
    ASSERT_TRUE(Files::WriteSafely(WalletHandler::dataFilePath(), bytes));
    const LogCapture log;
    WalletHandler::Load();

    const Wallet& wallet = *WalletHandler::data();
    EXPECT_EQ(wallet.level, 7);
    const std::string damaged = GetParam().damaged;
    // Values that the game may write must leave no trace at all: no bad field, no error, no report
    // and no copy.
    if (damaged.empty()) {
        EXPECT_THAT(wallet.badFields(), testing::IsEmpty());
        EXPECT_THAT(log.errors(), testing::IsEmpty());
        EXPECT_THAT(SaveFailures::damaged(), testing::IsEmpty());
        EXPECT_FALSE(fs::exists(WalletHandler::dataFilePath() + ".damaged"));
        return;
    }
    EXPECT_THAT(wallet.badFields(), testing::ElementsAre(damaged));
    EXPECT_TRUE(log.Has("The saved " + damaged + " cannot be used"));
    EXPECT_THAT(SaveFailures::damaged(), testing::ElementsAre(WalletHandler::dataFilePath()));
    EXPECT_EQ(Files::Read(WalletHandler::dataFilePath() + ".damaged"), bytes);
    // The two cases that damage the owner have no Ann in their text.
    if (damaged != "owner") {
        EXPECT_EQ(wallet.owner, "Ann");
    }
    if (!damaged.starts_with("pockets")) {
        EXPECT_EQ(wallet.pockets.size(), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    DataClass, UnwrittenValue,
    testing::Values(Repair{"NullText", R"("owner":null)", "owner"},
                    Repair{"NullTextThatMayBeEmpty", R"("owner":"Ann","motto":null)", "motto"},
                    Repair{"EmptyTextThatIsAlwaysGiven", R"("owner":"")", "owner"},
                    Repair{"NullList", R"("owner":"Ann","pockets":null)", "pockets"},
                    Repair{"EmptyListThatAlwaysHasRecords", R"("owner":"Ann","pockets":[])", "pockets"},
                    Repair{"NullOptionalAndEmptyText", R"("owner":"Ann","motto":"","nickname":null)", ""}),
    testing::PrintToStringParamName());

// Whatever the game writes it must read again: a save larger than can be read is not written, and the last good one
// stays.
TEST(DataClass, ASaveLargerThanCanBeReadIsNotWritten) {
    using WalletHandler = DataClassHandler<Wallet>;
    WalletHandler::Load();
    WalletHandler::Save(true);
    const std::optional<std::string> lastGood = Files::Read(WalletHandler::dataFilePath());
    ASSERT_TRUE(lastGood);
    std::vector<fs::path> failed;
    // Subscribed after the good save, so the list holds nothing but the refused one.
    SaveFailures::onFailed() += [&](const fs::path& file) { failed.push_back(file); };
    // Base64 makes four letters of every three bytes.
    WalletHandler::data()->owner.assign(Files::MAX_STORED_BYTES / 4 * 3 + 1024, 'x');
    const LogCapture log;
    // The owner alone now exceeds the limit once encoded. Were the limit 4000, it would have 4000
    // / 4 * 3 + 1024 = 4024 letters, and base64 makes at least 5368 of them.
    WalletHandler::Save(true);

    EXPECT_TRUE(log.Has("that any save may hold"));
    EXPECT_THAT(failed, testing::ElementsAre(WalletHandler::dataFilePath()));
    EXPECT_EQ(Files::Read(WalletHandler::dataFilePath()), lastGood);
}

// A record that cannot be used costs that record, and not its neighbours.
TEST(DataClass, ANullRecordCostsOnlyItself) {
    using WalletHandler = DataClassHandler<Wallet>;
    ASSERT_TRUE(Files::WriteSafely(WalletHandler::dataFilePath(),
                                   Enciphered(R"({"owner":"Ann","pockets":[{"coins":1},null,7,{"coins":3}]})")));
    const LogCapture log;
    WalletHandler::Load();

    std::vector<int> coins;
    // A null pocket that got through would show as -1 in the list.
    for (const auto& pocket : WalletHandler::data()->pockets) coins.push_back(pocket ? pocket->coins : -1);
    EXPECT_THAT(coins, testing::ElementsAre(1, 3));
    // The indices count positions in the saved list, not in the shorter one that was loaded.
    EXPECT_THAT(WalletHandler::data()->badFields(), testing::ElementsAre("pockets[1]", "pockets[2]"));
    EXPECT_TRUE(log.Has("unusable values: pockets[1], pockets[2]"));
}

// A save is never written empty, so an empty one is progress lost, as in a power cut, and the player hears of it.
TEST(DataClass, AnEmptyFileIsKeptAsideAndReported) {
    const LogCapture log;
    std::vector<fs::path> reported;
    // Load itself sends the report, so the subscription has to come first.
    SaveFailures::onDamaged() += [&](const fs::path& file) { reported.push_back(file); };
    Store("");
    Handler::Load();
    Handler::Save();

    EXPECT_TRUE(log.Has("cannot be used (it is empty)"));
    EXPECT_THAT(reported, testing::ElementsAre(Handler::dataFilePath()));
    EXPECT_EQ(SavedCoins(), 10);
    EXPECT_TRUE(fs::exists(Handler::dataFilePath() + ".damaged"));
}

TEST(DataClass, AFailedSaveIsReportedAndTriedAgain) {
    const LogCapture log;
    std::vector<fs::path> reported;
    SaveFailures::onFailed() += [&](const fs::path& file) { reported.push_back(file); };
    Handler::Load();
    // A folder that is not empty can neither be opened for writing nor be replaced by renaming a
    // file onto it. It is made after Load, which would otherwise meet it as the save.
    fs::create_directories(Handler::dataFilePath() + "/in the way");
    Handler::Save();
    EXPECT_FALSE(log.errors().empty());
    EXPECT_THAT(reported, testing::ElementsAre(Handler::dataFilePath()));
    EXPECT_TRUE(Handler::data()->GetIsDataDirty());

    fs::remove_all(Handler::dataFilePath());
    // Needs no force, because the failed attempt left the data dirty.
    Handler::Save();
    EXPECT_EQ(SavedCoins(), 10);
}

// Opening a pipe would wait for a writer for ever, and reading a device might never end.
TEST(DataClass, ASaveThatIsAPipeIsKeptAsideUnread) {
    const LogCapture log;
    ASSERT_EQ(mkfifo(Handler::dataFilePath().c_str(), S_IRUSR | S_IWUSR), 0);
    Handler::Load();
    Handler::Save();

    EXPECT_TRUE(log.Has("it is not a plain file"));
    EXPECT_EQ(SavedCoins(), 10);
    // The pipe itself was renamed; copying its content would have meant opening it.
    EXPECT_TRUE(fs::is_fifo(Handler::dataFilePath() + ".damaged"));
}

TEST(DataClass, AutoSaveWritesOnTheTimerOnPauseAndOnQuit) {
    const auto wait = [](double seconds) {
        SimulatedTime::S().Advance(seconds);
        RunFrames(2);
    };
    Handler::Load();
    Handler::EnableAutoSave();
    // Enabling twice must count as once: the single DisableAutoSave below has to stop everything.
    Handler::EnableAutoSave();
    // 179 seconds are one short of the interval, and the next second completes 180.
    wait(179);
    EXPECT_EQ(SavedCoins(), -1);
    wait(1);
    EXPECT_EQ(SavedCoins(), 10);

    Handler::data()->Earn();
    // False reports the return from a pause and saves nothing; true reports its start and does.
    EventSystem::S()->Send(EngineEventID::OnAfterApplicationPauseChange, false);
    EXPECT_EQ(SavedCoins(), 10);
    EventSystem::S()->Send(EngineEventID::OnAfterApplicationPauseChange, true);
    EXPECT_EQ(SavedCoins(), 11);
    Handler::data()->Earn();
    EventSystem::S()->Send(EngineEventID::OnApplicationQuit);
    EXPECT_EQ(SavedCoins(), 12);
    Handler::data()->Earn();
    wait(180);
    EXPECT_EQ(SavedCoins(), 13);

    Handler::DisableAutoSave();
    // Memory now holds 14 coins, and neither the quit event nor a full interval may bring them to
    // disk.
    Handler::data()->Earn();
    EventSystem::S()->Send(EngineEventID::OnApplicationQuit);
    wait(180);
    EXPECT_EQ(SavedCoins(), 13);
}

TEST(DataClass, ADamagedSaveThatCannotBeMovedIsNotOverwritten) {
    // A name so long that the file system takes it, but not with ".damaged" added.
    constexpr std::size_t NAME_LENGTH = 248;
    // The key has to fill the plain name up to 248 letters. With the 8 of ".damaged" that makes
    // 256, one above the usual limit of 255.
    const fs::path plain = Handler::GetDataFilePathByType(typeid(Purse));
    Handler::SetFileNameKey(std::string(NAME_LENGTH - plain.filename().string().size(), 'x'));
    const LogCapture log;
    Store("?!");
    Handler::Load();
    // The old bytes exist nowhere else, so the new player's data has to wait in memory, still
    // dirty.
    Handler::Save();

    EXPECT_EQ(Files::Read(Handler::dataFilePath()), "?!");
    EXPECT_TRUE(Handler::data()->GetIsDataDirty());
}

}  // namespace
}  // namespace Zeb
