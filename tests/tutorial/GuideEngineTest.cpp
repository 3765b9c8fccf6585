/*
 * Tests the order in which guides and their steps run, using triggers and commands that the test
 * controls. TestFlag is ready while a named switch in Stage is on, and TestCommand writes its
 * start and finish to the journal of Stage, so a test flips switches, finishes commands and
 * compares the journal. The GuideEngine fixture registers these classes, fills the tables and
 * collects the analytics labels, and it must set the shared stage pointer before a guide starts.
 * The GuideDirectives tests leave the engine out and check how the text of a cell becomes
 * triggers, commands and parameters.
 */
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/desktop/ServiceJournal.h"
#include "save/record/DataRecord.h"
#include "save/record/DataRecord_Default.h"
#include "services/analytics/DataAnalysisMgr.h"
#include "support/Tables.h"
#include "support/Testing.h"
#include "tables/game/TDGuideStepTable.h"
#include "tables/game/TDGuideTable.h"
#include "tutorial/Guide.h"
#include "tutorial/GuideMgr.h"
#include "tutorial/directives/GuideConfigParamProcess.h"
#include "tutorial/directives/GuideFactory.h"

namespace Zeb {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

/// What the test's triggers and commands have seen and done.
struct Stage {
    /// Named switches that `TestFlag` triggers watch. An unknown name is off.
    std::map<std::string, bool> flags;
    /// Every command start and finish, as "start name", "finish name" or "clean name".
    std::vector<std::string> journal;
    // Filled when a TestFlag starts and not emptied when it stops, so the listener of a stopped
    // trigger is called as well.
    std::vector<ITrigger::Listener> listeners;
    // The latest command started under each name. The guide owns the commands, so a pointer is
    // good only as long as its command lives.
    std::map<std::string, AbstractGuideCommand*> commands;

    void Set(const std::string& flag, bool on) {
        // The switch changes before the listeners are called, because they may ask isReady right
        // away. Each of them gets the same `on`, even if its trigger watches another flag.
        flags[flag] = on;
        // A copy, since a listener may end the guide and with it the triggers that listen.
        for (const auto listeners = this->listeners; const auto& listener : listeners) listener(on, nullptr);
    }
    /// Tells the step of the command that it is done.
    void Finish(const std::string& command);
};
// The factories create triggers and commands without arguments, so these reach the stage of the
// running test through this pointer. It is set only while a GuideEngine fixture lives.
Stage* s_Stage = nullptr;

std::string TextAt(const GuideParams& params, std::size_t index) {
    const std::string* text = params.Text(index);
    // The marker tells an entry that is missing or holds no text from one whose text is empty.
    return text ? *text : "<none>";
}

/// Ready while its flag is on.
class TestFlag final : public ITrigger {
public:
    // Looking up an unknown name adds it to the map as off.
    bool isReady() const override { return s_Stage->flags[m_Flag]; }
    void SetParam(const GuideParams& params) override { m_Flag = TextAt(params, 0); }
    void Start(Listener listener) override { s_Stage->listeners.push_back(std::move(listener)); }
    void Stop() override {}

private:
    std::string m_Flag;
};

/// Runs until the test says that it is done; "done NAME" says so as it starts.
class TestCommand final : public AbstractGuideCommand {
public:
    void SetParam(const GuideParams& params) override { m_Name = TextAt(params, 0); }
    using AbstractGuideCommand::FinishStep;

private:
    void OnStart() override {
        s_Stage->commands[m_Name] = this;
        s_Stage->journal.push_back("start " + m_Name);
        // Has to come last: FinishStep can call OnFinish before it returns, and the journal must
        // already hold the start.
        if (s_Stage->flags["done " + m_Name]) FinishStep();
    }
    void OnFinish(bool forceClean) override {
        // A forced clean means that the step was broken off, and a plain finish that it was
        // completed.
        s_Stage->journal.push_back((forceClean ? "clean " : "finish ") + m_Name);
    }

    std::string m_Name;
};

// Defined down here because the cast needs the full TestCommand. A name that has not started yet
// makes `at` throw.
void Stage::Finish(const std::string& command) {
    dynamic_cast<TestCommand&>(*commands.at(command)).FinishStep();
}

/// Holds the texts it was given, to show what a directive passes on.
class TestParam final : public IRuntimeParam {
public:
    void SetParam(const GuideParams& params) override { m_Params = params; }
    GuideParams m_Params;
};

/// Records what a trigger directive was given.
class TestProbe final : public ITrigger {
public:
    bool isReady() const override { return true; }
    void SetParam(const GuideParams& params) override {
        m_Params = params;
        m_HasParams = true;
    }
    void Start(Listener /*listener*/) override {}
    void Stop() override {}

    GuideParams m_Params;
    // Tells a directive without a colon, for which SetParam is not called, from one with a colon
    // and nothing after it.
    bool m_HasParams = false;
};

/// The default record store, counting how often it is written.
class CountingRecord final : public IDataRecord {
public:
    int saves = 0;

    void Init() override { m_Store.Init(); }
    void Reset() override { m_Store.Reset(); }
    void Save() override {
        // Counted before the call is passed on; the rest of the class only forwards to the real
        // store.
        ++saves;
        m_Store.Save();
    }
    bool GetBool(std::string_view key, bool fallback) const override { return m_Store.GetBool(key, fallback); }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return m_Store.GetString(key, fallback);
    }
    float GetFloat(std::string_view key, float fallback) const override { return m_Store.GetFloat(key, fallback); }
    int GetInt(std::string_view key, int fallback) const override { return m_Store.GetInt(key, fallback); }
    void SetString(std::string_view key, std::string_view value) override { m_Store.SetString(key, value); }
    void SetBool(std::string_view key, bool value) override { m_Store.SetBool(key, value); }
    void SetFloat(std::string_view key, float value) override { m_Store.SetFloat(key, value); }
    void SetInt(std::string_view key, int value) override { m_Store.SetInt(key, value); }
    void AddInt(std::string_view key, int offset) override { m_Store.AddInt(key, offset); }

private:
    DataRecord_Default m_Store;
};

class GuideEngine : public testing::Test {
protected:
    GuideEngine() {
        s_Stage = &m_Stage;
        GuideTriggerFactory::S()->Register<TestFlag, TestProbe>();
        GuideCommandFactory::S()->Register<TestCommand>();
        RuntimeParamFactory::S()->Register<TestParam>();
        Platform::ServiceJournal::Shared().observer = [this](const Json& line) {
            // Lines without an event are passed over, and of the guide events only those of one
            // service are kept, so each step start or finish gives one label.
            const Json* event = line.Find("event");
            if (event && event->AsString() == "Guide" && line.At("service").AsString() == "umeng") {
                m_Reports.push_back(line.At("label").AsString());
            }
        };
        DataAnalysisMgr::S()->Init();
    }
    ~GuideEngine() override {
        // The observer captures this fixture and is held by a shared object that outlives it, so
        // it has to be taken off here.
        Platform::ServiceJournal::Shared().observer = nullptr;
        s_Stage = nullptr;
    }

    /// Guides as "id|trigger|requirement|jump trigger", steps as "id|guide|trigger|command|requirement|key frame".
    static void Tables(std::initializer_list<std::string_view> guides, std::initializer_list<std::string_view> steps) {
        TDGuideTable::Parse(TableText("Id|Trigger|RequireGuideId|JumpTrigger", guides));
        // There is no CommonParam column, so the directives in these tests get their own texts and
        // no shared entries.
        TDGuideStepTable::Parse(TableText("Id|GuideID|Trigger|Command|RequireStepId|KeyFrame", steps));
    }

    static void Start() { GuideMgr::S()->StartGuideTrack(); }
    static bool IsFinished(int guide) { return GuideMgr::IsGuideFinish(guide); }
    static int ResumePoint(int guide) { return DataRecord::S()->GetInt(GuideMgr::GetLastKeyStepKey(guide), 0); }

    Stage m_Stage;
    std::vector<std::string> m_Reports;
    LogCapture m_Log;
};

TEST_F(GuideEngine, AGuideRunsItsStepsInTurnAndIsRememberedWhenItsLastStepIsDone) {
    Tables({"1|TestFlag:go|0|"}, {"11|1|TestFlag:always|TestCommand:a|0|0", "12|1|TestFlag:always|TestCommand:b|11|1",
                                  "13|1|TestFlag:always|TestCommand:c|12|0"});
    // The steps are ready from the start, so the empty journal below shows that the guide's own
    // trigger is what holds them back.
    m_Stage.flags["always"] = true;
    Start();
    EXPECT_THAT(m_Stage.journal, IsEmpty());

    m_Stage.Set("go", true);
    m_Stage.Finish("a");
    m_Stage.Finish("b");
    EXPECT_FALSE(IsFinished(1));
    m_Stage.Finish("c");

    EXPECT_THAT(m_Stage.journal, ElementsAre("start a", "finish a", "start b", "finish b", "start c", "finish c"));
    EXPECT_TRUE(IsFinished(1));
    // Step 12 is the only key frame. Step 13 came later but does not move the point to resume
    // from.
    EXPECT_EQ(ResumePoint(1), 12);
    EXPECT_THAT(m_Reports, ElementsAre("Start_11", "Finish_11", "Start_12", "Finish_12", "Start_13", "Finish_13"));
    EXPECT_THAT(m_Log.lines(), testing::IsSupersetOf({"#Guide Start:1", "#GuideStep Start:11", "#GuideStep Finish:13",
                                                      "#Guide Finish:1"}));
}

TEST_F(GuideEngine, ARestartResumesAfterTheLastKeyFrameAndAGuideWithNothingLeftEnds) {
    Tables({"1|TestFlag:go|0|", "2|TestFlag:go|0|"},
           {"11|1|TestFlag:go|TestCommand:a|0|1", "12|1|TestFlag:go|TestCommand:b|0|0",
            "21|2|TestFlag:go|TestCommand:x|0|0", "22|2|TestFlag:go|TestCommand:y|0|1"});
    // Stored before the start, as an earlier session would have left it: guide 1 goes on after
    // step 11, and for guide 2 step 22 was already the last.
    DataRecord::S()->SetInt(GuideMgr::GetLastKeyStepKey(1), 11);
    DataRecord::S()->SetInt(GuideMgr::GetLastKeyStepKey(2), 22);
    m_Stage.flags["go"] = true;
    Start();

    EXPECT_THAT(m_Stage.journal, ElementsAre("start b"));
    EXPECT_FALSE(IsFinished(1));
    // Stopped between its last key frame and its end: there is nothing left to show.
    EXPECT_TRUE(IsFinished(2));
}

TEST_F(GuideEngine, AGuideThatIsSkippedEndsUnrunAndStartsThoseThatWaitForIt) {
    Tables({"1|TestFlag:go|0|TestFlag:old", "2|TestFlag:go|1|", "3|TestFlag:go|2|"},
           {"11|1|TestFlag:go|TestCommand:a|0|0", "21|2|TestFlag:go|TestCommand:b|0|0",
            "31|3|TestFlag:go|TestCommand:c|0|0"});
    // The old flag skips guide 1 before step 11 can run. That frees guide 2, whose command is done
    // at once, and so guide 3, whose command then waits. The whole chain runs inside the one
    // Start.
    m_Stage.flags = {{"go", true}, {"old", true}, {"done b", true}};
    Start();

    EXPECT_TRUE(IsFinished(1));
    EXPECT_TRUE(IsFinished(2));
    EXPECT_FALSE(IsFinished(3));
    EXPECT_THAT(m_Stage.journal, ElementsAre("start b", "finish b", "start c"));
}

TEST_F(GuideEngine, AStepThatLosesATriggerCleansUpAndRunsAgainWhenItComesBack) {
    Tables({"1|TestFlag:go|0|"}, {"11|1|TestFlag:near|TestCommand:a|0|0"});
    m_Stage.flags = {{"go", true}, {"near", true}};
    Start();
    // The loss cleans up the command but does not end the step, so the reports hold two starts and
    // no finish.
    m_Stage.Set("near", false);
    m_Stage.Set("near", true);

    EXPECT_THAT(m_Stage.journal, ElementsAre("start a", "clean a", "start a"));
    EXPECT_THAT(m_Reports, ElementsAre("Start_11", "Start_11"));
}

TEST_F(GuideEngine, AHigherStepThatFinishesFirstEndsTheLowerOnesUnrun) {
    // Steps 11 and 12 wait for a flag that stays off, while 13 can run at once. Its finish settles
    // both lower steps, and the resume point becomes 12, the highest key frame passed, although 12
    // itself never ran.
    Tables({"1|TestFlag:go|0|"}, {"11|1|TestFlag:first|TestCommand:a|0|1", "12|1|TestFlag:first|TestCommand:b|0|1",
                                  "13|1|TestFlag:late|TestCommand:c|0|0", "14|1|TestFlag:end|TestCommand:d|0|0"});
    m_Stage.flags = {{"go", true}, {"late", true}, {"done c", true}};
    Start();

    EXPECT_THAT(m_Stage.journal, ElementsAre("start c", "finish c"));
    EXPECT_EQ(ResumePoint(1), 12);
    EXPECT_FALSE(IsFinished(1));

    // Set before the trigger fires, because the command looks at it as it starts.
    m_Stage.flags["done d"] = true;
    m_Stage.Set("end", true);
    EXPECT_TRUE(IsFinished(1));
}

TEST_F(GuideEngine, AStepWaitsForTheStepItRequires) {
    Tables({"1|TestFlag:go|0|"}, {"11|1|TestFlag:a|TestCommand:a|0|0", "12|1|TestFlag:go|TestCommand:b|11|0"});
    m_Stage.flags = {{"go", true}, {"done a", true}};
    Start();
    // The trigger of step 12 is ready already, so what holds it back is the required step 11.
    EXPECT_THAT(m_Stage.journal, IsEmpty());

    m_Stage.Set("a", true);
    EXPECT_THAT(m_Stage.journal, ElementsAre("start a", "finish a", "start b"));
}

TEST_F(GuideEngine, AGuideWithoutTriggersOrRowIsNeverRunButCountsAsFinished) {
    Tables({"1|Unheard|0|", "2||0|"}, {"11|1|TestFlag:go|TestCommand:a|0|0"});
    m_Stage.flags["go"] = true;
    Start();

    EXPECT_TRUE(IsFinished(1));
    EXPECT_TRUE(IsFinished(2));
    EXPECT_THAT(m_Stage.journal, IsEmpty());
    // An unregistered trigger is an error, while an empty trigger cell is passed over silently.
    // Both guides end up without triggers and count as finished.
    EXPECT_THAT(m_Log.errors(), ElementsAre("Create Trigger Failed:Unheard"));
}

TEST_F(GuideEngine, AChainOfGuidesThatEndAtOnceIsWalkedAndStoredOnce) {
    // Each waits for the one before it, and has no step left: a long table for a player who is past its start.
    constexpr int GUIDES = 50'000;
    std::string guides = TableText("Id|Trigger|RequireGuideId|JumpTrigger", {});
    // Guide 1 gets the requirement 0, which means none, and each later guide the id before its
    // own. The last tab leaves the jump trigger empty.
    for (int id = 1; id <= GUIDES; ++id) guides += fmt::format("{}\tEmptyTrigger\t{}\t\n", id, id - 1);
    TDGuideTable::Parse(guides);
    TDGuideStepTable::Parse(TableText("Id|GuideID|Trigger|Command|RequireStepId|KeyFrame", {}));
    auto counting = std::make_unique<CountingRecord>();
    // Taken before the record is handed over to DataRecord, so that the count can still be read
    // afterwards.
    CountingRecord& record = *counting;
    DataRecord::SetInstance(std::move(counting));
    Start();

    EXPECT_TRUE(IsFinished(1));
    EXPECT_TRUE(IsFinished(GUIDES));
    // One write for the whole chain: a save per guide would make 50,000.
    EXPECT_EQ(record.saves, 1);
    // The last guide still counts as finished after a reset and a fresh Init, so the single save
    // covered the end of the chain too.
    DataRecord::S()->Reset();
    DataRecord::S()->Init();
    EXPECT_TRUE(IsFinished(GUIDES));
}

TEST(GuideDirectives, PiecesAreSplitAndCommonParametersAreSharedWithinACell) {
    GuideTriggerFactory::S()->Register<TestProbe>();
    RuntimeParamFactory::S()->Register<TestParam>();
    // Starts after the registrations, so that the exact list of lines at the end holds only what
    // loading logs.
    const LogCapture log;
    // The empty piece is skipped and the unknown Nobody gives no trigger, which leaves four. The
    // common entries count from 0: "plain", an empty text, a TestParam object, and the text
    // "TestParam".
    const auto triggers = GuideConfigParamProcess::LoadTrigger(
        ";TestProbe;TestProbe:;TestProbe:a,#1,#0,#7:dropped;Nobody:x;TestProbe:#2,#3",
        "plain;;TestParam:#0,q;TestParam");

    ASSERT_EQ(triggers.size(), 4U);
    const auto probe = [&triggers](std::size_t i) -> const TestProbe& {
        return dynamic_cast<const TestProbe&>(*triggers[i]);
    };
    EXPECT_FALSE(probe(0).m_HasParams);
    EXPECT_TRUE(probe(1).m_HasParams);
    EXPECT_TRUE(probe(1).m_Params.empty());

    const GuideParams& mixed = probe(2).m_Params;
    // The text after the second colon is dropped. `#7` points past the four common entries, but it
    // keeps its place as an entry without text, so the others do not shift.
    ASSERT_EQ(mixed.size(), 4U);
    EXPECT_EQ(TextAt(mixed, 0), "a");
    EXPECT_EQ(TextAt(mixed, 1), "");
    EXPECT_EQ(TextAt(mixed, 2), "plain");
    EXPECT_EQ(TextAt(mixed, 3), "<none>");

    // A common entry can itself refer to an earlier one: `#0` inside this TestParam has become
    // "plain".
    const auto made = probe(3).m_Params.Object<TestParam>(0);
    ASSERT_TRUE(made);
    EXPECT_EQ(TextAt(made->m_Params, 0), "plain");
    EXPECT_EQ(TextAt(made->m_Params, 1), "q");
    // An entry without a colon is a text, even when it names a class.
    EXPECT_EQ(TextAt(probe(3).m_Params, 1), "TestParam");

    EXPECT_THAT(log.lines(), ElementsAre("Invalid Param For Process:a,#1,#0,#7", "Create Trigger Failed:Nobody"));
}

TEST(GuideDirectives, ARowWithoutCommonParametersPassesReferencesOnAsTextsAndAnEmptyOneAsAnEmptyEntry) {
    GuideTriggerFactory::S()->Register<TestProbe>();
    // Without the column commonParam is nullopt and `#0` stays a text. With an empty cell it is an
    // empty string, which makes one empty entry: `#0` finds it, and `#1` finds nothing.
    const struct {
        std::string_view columns, row;
        std::optional<std::string_view> common;
        std::string first, second;
    } CASES[] = {
        {"Id|Trigger|RequireGuideId", "1|TestProbe:#0,#1|0", std::nullopt, "#0", "#1"},
        {"Id|Trigger|CommonParam|RequireGuideId", "1|TestProbe:#0,#1||0", "", "", "<none>"},
    };
    for (const auto& test : CASES) {
        SCOPED_TRACE(test.columns);
        TDGuideTable::Parse(TableText(test.columns, {test.row}));
        const auto row = TDGuideTable::GetData(1);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->commonParam, test.common);

        const auto triggers = GuideConfigParamProcess::LoadTrigger(row->trigger, row->commonParam);
        ASSERT_EQ(triggers.size(), 1U);
        const GuideParams& params = dynamic_cast<const TestProbe&>(*triggers[0]).m_Params;
        EXPECT_EQ(TextAt(params, 0), test.first);
        EXPECT_EQ(TextAt(params, 1), test.second);
    }
}

TEST(GuideDirectives, EachCellGetsRuntimeParametersOfItsOwn) {
    GuideTriggerFactory::S()->Register<TestProbe>();
    RuntimeParamFactory::S()->Register<TestParam>();
    const auto first = GuideConfigParamProcess::LoadTrigger("TestProbe:#0;TestProbe:#0", "TestParam:x");
    const auto second = GuideConfigParamProcess::LoadTrigger("TestProbe:#0", "TestParam:x");
    const auto param = [](const auto& triggers, std::size_t i) {
        // The lambda is generic, so `template` is needed for the compiler to read
        // Object<TestParam> as a template call.
        return dynamic_cast<const TestProbe&>(*triggers[i]).m_Params.template Object<TestParam>(0);
    };

    EXPECT_EQ(param(first, 0), param(first, 1));
    // Both results are still held here, so different objects cannot share an address.
    EXPECT_NE(param(first, 0), param(second, 0));
}

TEST(GuideDirectives, AnUnknownRuntimeParameterIsReportedInTheWordsOfItsLoader) {
    const LogCapture log;
    GuideConfigParamProcess::LoadTrigger("Nobody", "Ghost:a");
    GuideConfigParamProcess::LoadCommands("Nobody", "Ghost:a");

    // The common parameters are created before the directives that may refer to them, so their
    // error comes first in each pair. The two loaders word that error differently.
    EXPECT_THAT(log.errors(), ElementsAre("Create Runtime Param Failed:Ghost", "Create Trigger Failed:Nobody",
                                          "Create RuntimeParam Failed:Ghost", "Create Command Failed:Nobody"));
}

TEST(GuideDirectives, ASecondRegistrationKeepsTheFirst) {
    const LogCapture log;
    GuideTriggerFactory::S()->Register<TestProbe>();
    // Offers a creator of another type under a name already taken, so the type that Create returns
    // shows which of the two was kept.
    GuideTriggerFactory::S()->RegisterCreator("TestProbe", [] { return std::make_unique<TestFlag>(); });

    EXPECT_TRUE(dynamic_cast<TestProbe*>(GuideTriggerFactory::S()->Create("TestProbe").get()));
    EXPECT_THAT(log.lines(), ElementsAre("Already Add Creator for :TestProbe"));
}

}  // namespace
}  // namespace Zeb
