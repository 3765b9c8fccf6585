/*
 * Keeps a road without end by sending a few pooled segments round in a ring under one moving root.
 * InitRoad clears the old road, picks the level and lays a new one, and RoadMove then runs the
 * belt and starts a repeating timer. On a tick, LeapFrog may put the front segment behind the rear
 * one and advance idx. Events lay the road anew, pause it or change its speed.
 */
#include "gameplay/conveyor/RoadManager.h"

#include "core/events/EventSystem.h"
#include "core/log/Log.h"
#include "core/time/Timer.h"
#include "engine/scene/Template.h"
#include "engine/system/EngineLog.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "resources/pool/GameObjectPoolMgr.h"

namespace Zeb {
namespace {

constexpr int SEGMENT_COUNT = 3;
constexpr int POOL_LIMIT = 10;
// At fast speed the road covers 44 / 8 = 5.5 units a second, so a segment can be about 11 units
// past the line before a tick moves it.
constexpr float LEAP_INTERVAL = 2;
/// A segment whose middle has passed this z is wholly behind the camera.
constexpr float LEAP_LINE = 34;

}  // namespace

void RoadManager::Describe(Fields<RoadManager>& fields) {
    fields.Add("RoadFastEffect", &RoadManager::RoadFastEffect);
}

void RoadManager::InitMgr() {
    EventSystem::S()->Register(EventID::Reborn, Bind(this, &RoadManager::InitRoad));
    EventSystem::S()->Register(EventID::RoadFastMode, Bind(this, &RoadManager::RoadFastMode));
    EventSystem::S()->Register(EventID::RoadFruitStop, Bind(this, &RoadManager::RoadPause));
    InitRoad();
}

void RoadManager::InitRoad() {
    // Clear has to come before m_Level changes: templateName is built from the level, and the old
    // segments must go back under the name they were allocated with.
    Clear();
    m_Level = PlayerInfoMgr::data()->m_ReBornCount - 1;
    Respawn();
}

std::string RoadManager::templateName() const {
    return Format("{0}{1}", ROAD, m_Level);
}

void RoadManager::Clear() {
    m_Belt.Stop();
    for (SceneObject* segment : m_Roads) GameObjectPoolMgr::S()->Recycle(templateName(), segment);
    m_Roads.clear();
    transform().SetPosition(Vec3(0));
    idx = 0;
}

void RoadManager::Respawn() {
    GameObjectPoolMgr& pools = *GameObjectPoolMgr::S();
    const std::string name = templateName();
    m_ResLoader.reset(ResLoader::Allocate("RoadManager"));
    pools.AddPool(name, m_ResLoader->LoadSync<Template>(name), POOL_LIMIT, SEGMENT_COUNT);

    for (int i = 0; i < SEGMENT_COUNT; ++i) {
        SceneObject* segment = pools.Allocate(name);
        if (!segment) break;
        segment->SetParent(&object());
        segment->transform().SetLocalPosition({0, 0, FIRST_ROAD_POS - ROAD_MOVE_LEN * static_cast<float>(i)});
        m_Roads.emplace_back(segment);
    }
    Move();
}

bool RoadManager::CheckRoad(const std::vector<Handle<SceneObject>>& roads) {
    if (roads.empty()) Log::e("Please init roads at first!!!");
    return !roads.empty();
}

void RoadManager::RoadMove(SceneObject& root, bool fast) {
    if (!CheckRoad(m_Roads)) return;
    m_Belt.Run(root, ROAD_MOVE_LEN, fast ? ROAD_MOVE_FAST_TIME : ROAD_MOVE_TIME);
    // Posted once and kept through every Clear, so a new road or a change of speed adds no second
    // timer.
    if (m_RoadTimerID == -1) {
        m_RoadTimerID = Timer::S()->Post2Really(Bind(this, &RoadManager::LeapFrog), LEAP_INTERVAL, Timer::FOREVER);
    }
}

void RoadManager::LeapFrog() {
    const std::size_t count = m_Roads.size();
    if (count == 0 || m_Roads[idx]->transform().position().z <= LEAP_LINE) return;
    const float rearZ = m_Roads[(idx + count - 1) % count]->transform().position().z;
    // Measured from the rear segment and not from a fixed place, so a late tick leaves no gap:
    // with segments at 36, -8 and -52, the front one goes to -96.
    m_Roads[idx]->transform().SetPosition({0, 0, rearZ - ROAD_MOVE_LEN});
    idx = (idx + 1) % count;
}

void RoadManager::RoadPause(int /*key*/, const EventArgs& args) {
    if (!args.empty()) m_Belt.SetPaused(args.Get<bool>(0));
}

void RoadManager::RoadFastMode(int /*key*/, const EventArgs& args) {
    if (args.empty()) return;
    const bool fast = args.Get<bool>(0);
    if (fast == m_IsMode) return EngineLog::Error("存在重复开启和关闭错误！！！");
    m_IsMode = fast;
    if (RoadFastEffect) RoadFastEffect->SetActive(fast);
    RoadMove(object(), fast);
}

}  // namespace Zeb
