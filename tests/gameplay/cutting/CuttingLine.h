#pragma once

#include <gtest/gtest.h>

#include "core/actor/AbstractModuleMgr.h"
#include "core/events/EventSystem.h"
#include "engine/system/Preferences.h"
#include "gameplay/GameplayMgr.h"
#include "gameplay/conveyor/FruitManager.h"
#include "gameplay/cutting/KnifeControl.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "support/Panels.h"

namespace Zeb::Testing {

/// The shipped cutting line with a new player, and no screen over it.
class CuttingLine : public testing::Test {
protected:
    /// The knife stays still until its InitMgr.
    static void StartLine(const std::string& record = "|guide_1:1|guide_2:1|guide_3:1") {
        Preferences::SetString("DataRecord", record);
        Preferences::SetInt("HasRate", 1);
        StartPanels();
        SceneObject::Create("Game").AddComponent<AbstractModuleMgr>().AddCom<GameplayMgr>()->StartGame();
        FruitManager::S()->Excute();
    }

    /// Until the first fruit has reached the blade.
    static void RideToTheBlade() { RunFor(3); }

    static PlayerInfo& player() { return *PlayerInfoMgr::data(); }
    static const auto& items() { return FruitManager::S()->items(); }
    static float ZOf(const SceneObject* object) { return object->transform().position().z; }

    /// What the event carries, each time it is sent from now on.
    static const std::vector<EventArgs>& Hear(EventID id) {
        const auto heard = std::make_shared<std::vector<EventArgs>>();
        EventSystem::S()->Register(id, [heard](int, const EventArgs& args) { heard->push_back(args); });
        return *heard;
    }

    void TearDown() override { EXPECT_EQ(m_Log.errors(), std::vector<std::string>()); }

    LogCapture m_Log;
};

}  // namespace Zeb::Testing
