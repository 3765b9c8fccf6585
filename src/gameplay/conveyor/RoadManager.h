#pragma once

#include <vector>

#include "core/events/EventArgs.h"
#include "core/pool/ObjectPool.h"
#include "core/singleton/TMonoSingleton.h"
#include "gameplay/conveyor/Belt.h"
#include "resources/loading/ResLoader.h"

namespace Zeb {

/// The endless road: three segments, of which the one that has passed leaps back behind the others. Every rebirth
/// brings a road of another look.
class RoadManager final : public TMonoSingleton<RoadManager> {
public:
    static constexpr float ROAD_MOVE_TIME = 15;
    static constexpr float ROAD_MOVE_FAST_TIME = 8;
    /// How far the road goes in either of those times, and also the length of a segment.
    static constexpr float ROAD_MOVE_LEN = 44;
    static constexpr float FIRST_ROAD_POS = -10;
    static constexpr std::string_view ROAD = "Road";

    static void Describe(Fields<RoadManager>& fields);

    void InitMgr();
    /// Lays the road of the player's present life, and sets it going at normal speed.
    void InitRoad();
    void RoadMove(SceneObject& root, bool fast);
    void Move() { RoadMove(object(), false); }

private:
    static bool CheckRoad(const std::vector<Handle<SceneObject>>& roads);

    void Clear();
    void Respawn();
    void LeapFrog();
    void RoadPause(int key, const EventArgs& args);
    void RoadFastMode(int key, const EventArgs& args);
    std::string templateName() const;

    /// Shown only in fast mode.
    Handle<SceneObject> RoadFastEffect;

    int m_RoadTimerID = -1;
    Pooled<ResLoader> m_ResLoader;
    std::vector<Handle<SceneObject>> m_Roads;
    Belt m_Belt;
    int m_Level = 0;
    /// The segment in front, which leaps next.
    std::size_t idx = 0;
    bool m_IsMode = false;
};

}  // namespace Zeb
