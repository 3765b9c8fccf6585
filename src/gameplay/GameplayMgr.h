#pragma once

#include "core/actor/AbstractCom.h"
#include "core/pool/ObjectPool.h"
#include "resources/loading/ResLoader.h"

namespace Zeb {

/// Marks the object under which the cutting line stands.
class GameplayRoot final : public Component {};

/// The module that puts the cutting line into the scene when it wakes, and starts it once the game begins.
class GameplayMgr final : public AbstractModule {
public:
    /// Null until the module has woken.
    static GameplayMgr* S() { return s_Instance; }

    /// Loads the player's data, and readies the fruit, the effects and the road.
    void StartGame();
    void LoadGamePlayRoot();

private:
    void OnComAwake() override;
    GameplayRoot* LoadRootFromRes();

    static inline Handle<GameplayMgr> s_Instance;

    Handle<GameplayRoot> m_PlayRoot;
    Pooled<ResLoader> m_ResLoader;
};

}  // namespace Zeb
