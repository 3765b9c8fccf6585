#pragma once

#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "core/events/EventSystem.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "support/Panels.h"

namespace Zeb::Testing {

/// The shipped tables and panels, and a player to load.
class PlayerFixture : public testing::Test {
protected:
    // Places in the shipped lists.
    static constexpr int GOLD_FRUIT = 1;
    static constexpr int DIAMOND_FRUIT = 5;
    static constexpr int THREE_VIDEO_FRUIT = 8;
    static constexpr int GOLD_WEAPON = 1;
    static constexpr int TWO_VIDEO_WEAPON = 2;
    static constexpr int DIAMOND_WEAPON = 4;

    PlayerFixture() { StartPanels(); }

    static PlayerInfo& Load() { return *PlayerInfoMgr().data(); }
    static PlayerInfo& LoadSave(std::string_view text) {
        const Json save = Json::Parse(text);
        EXPECT_TRUE(SerializeHelper::SerializeJson(PlayerInfoMgr::dataFilePath(), &save, true));
        return Load();
    }

    static PlayerInfo& player() { return *PlayerInfoMgr::data(); }
    static UpgradeInfo& upgrade(UpgradeType type) {
        return *player().GetUpgradeInfoHelper()->GetUpgradeInfoByType(type);
    }
    static FruitInfo& fruit(int index) { return *player().m_FruitInfoList.at(index); }
    static WeaponInfo& weapon(int index) { return *player().m_WeaponInfoList.at(index); }

    static std::string FruitOnRoad() {
        std::string names;
        for (const auto& info : player().m_UsedFruitInfoList) names += (names.empty() ? "" : " ") + info->m_FruitName;
        return names;
    }

    /// The names of the game's events since the last call; the first call starts listening.
    std::string TakeEvents() {
        if (!std::exchange(m_Listening, true)) {
            for (const EventID id : EnumValues<EventID>()) {
                EventSystem::S()->Register(id, [this, id] { m_Events += (m_Events.empty() ? "" : " ") + ToText(id); });
            }
        }
        return std::exchange(m_Events, {});
    }

private:
    bool m_Listening = false;
    std::string m_Events;
};

}  // namespace Zeb::Testing
