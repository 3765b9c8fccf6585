#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/actor/AbstractActor.h"
#include "core/events/EventSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/BackgroundWork.h"
#include "support/Tables.h"
#include "support/Testing.h"
#include "tables/game/TDLevelTable.h"
#include "tables/game/TDRebornTable.h"
#include "tables/language/I18Mgr.h"
#include "tables/language/TDLanguageTable.h"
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

TEST_F(TableThread, StartUpGoesOnPastABrokenTable) {
    ReplaceTableFile("reborn", TableText("ID|Level", {"1|1", "2", "3|3"}));
    StartUp();

    EXPECT_EQ(m_Log.Count("Parse table error TDreborn"), 1);
    EXPECT_EQ(m_Log.Count("Parse Success"), 12);
    EXPECT_EQ(TDRebornTable::count(), 1);
    EXPECT_GT(TDLevelTable::count(), 0);
}

TEST_F(TableThread, ReloadedRowsAppearOnlyWithTheCallback) {
    StartUp();
    ReplaceTableFile("remote_config", TableText("Id|Value", {"key_app_state|review"}));
    const auto state = [] { return TDRemoteConfigTable::QueryString("key_app_state", "gone"); };
    std::string seenByCallback;

    m_Actor->StartTask(TableMgr::S()->ReadAll({TDTrunckTable::metaData(), TDRemoteConfigTable::metaData()},
                                              [&] { seenByCallback = state(); }));
    EXPECT_EQ(state(), "online");
    BackgroundWork::WaitUntilIdle();
    EXPECT_EQ(state(), "online");
    EXPECT_TRUE(TableMgr::S()->isLoading());
    RunFrames(2);

    EXPECT_EQ(seenByCallback, "review");
    EXPECT_FALSE(TableMgr::S()->isLoading());
    EXPECT_TRUE(m_Log.Has("Parse table error TDtrunck"));
}

TEST_F(TableThread, AnAbandonedLoadChangesNothing) {
    m_Actor->StartTask(TableMgr::S()->ReadAll({TDLevelTable::metaData()}, [] { ADD_FAILURE(); }));
    m_Actor->StopAllTasks();
    RunFrames(2);

    EXPECT_EQ(TDLevelTable::count(), 0);
    EXPECT_FALSE(TableMgr::S()->isLoading());
}

TEST_F(TableThread, TheModuleSwitchesToOtherFiles) {
    TableModule* module = StartUp();
    ReplaceTableFile("grass_area_c", TableText("ID", {"4"}));
    bool announced = false;
    EventSystem::S()->Register(EventID::OnLanguageTableSwitchFinish, [&] { announced = true; });

    module->SwitchGrassAreaTable("grass_area_c", [&] { module->SwitchLanguage("zh"); });
    ASSERT_TRUE(RunUntil([&] { return announced; }));

    EXPECT_TRUE(module->isTableLoadFinish());
    EXPECT_EQ(TDGrassAreaTable::count(), 1);
    EXPECT_EQ(TDLanguageTable::Get("Day"), "天");
}

TEST_F(TableThread, AFrameworkModuleFollowsTheLanguage) {
    class Module final : public AbstractTableModule {};
    const Module* module = m_Actor->AddCom<Module>();
    ASSERT_TRUE(RunUntil([&] { return module->isTableLoadFinish(); }));
    std::string label;
    AbstractTableModule::SetReTranslation([&] { label = TDLanguageTable::Get("Day"); });

    I18Mgr::S()->SwitchLanguage(SystemLanguage::Chinese);
    ASSERT_TRUE(RunUntil([&] { return module->isTableLoadFinish(); }));

    EXPECT_EQ(label, "天");
}

}  // namespace
}  // namespace Zeb
