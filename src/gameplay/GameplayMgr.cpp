/*
 * Provides the root of the cutting line on waking and, in StartGame, brings up the parts that play
 * on it, player data first because the managers after it read that data.
 */
#include "gameplay/GameplayMgr.h"

#include "core/log/Log.h"
#include "engine/scene/Template.h"
#include "gameplay/SimulationMgr.h"
#include "gameplay/conveyor/FruitManager.h"
#include "gameplay/conveyor/RoadManager.h"
#include "gameplay/effects/EffectControl.h"
#include "gameplay/player/PlayerInfoMgr.h"

namespace Zeb {

void GameplayMgr::OnComAwake() {
    s_Instance = this;
    LoadGamePlayRoot();
}

void GameplayMgr::StartGame() {
    // Making the handler loads the data, which then outlives it.
    PlayerInfoMgr{};
    SimulationMgr::S()->StartSimulate();
    FruitManager::S()->InitMgr();
    EffectControl::S()->InitMgr();
    RoadManager::S()->InitMgr();
}

void GameplayMgr::LoadGamePlayRoot() {
    if (!m_PlayRoot) m_PlayRoot = Scene::FindComponent<GameplayRoot>();
    // A root that already stands in the scene is preferred, so the template is not instantiated
    // beside it. A second call finds m_PlayRoot set and changes nothing.
    if (!m_PlayRoot) m_PlayRoot = LoadRootFromRes();
    if (!m_PlayRoot) Log::e("Error : GamePlay root  is Null");
}

GameplayRoot* GameplayMgr::LoadRootFromRes() {
    Pooled<ResLoader> loader{ResLoader::Allocate("GameplayMgr")};
    const auto root = loader->LoadSync<Template>("GamePlayRoot");
    if (!root) return nullptr;
    // Kept only when the template was found; the member then holds the loader beyond this call.
    m_ResLoader = std::move(loader);
    return Instantiate(*root).GetComponent<GameplayRoot>();
}

}  // namespace Zeb
