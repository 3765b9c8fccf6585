#pragma once

#include "core/actor/AbstractModuleMgr.h"
#include "core/singleton/ISingleton.h"

namespace Zeb {

/// The game's one actor. It shows the logo, runs the start-up process behind it, and starts play once both are over.
class GameMgr final : public AbstractModuleMgr, public ISingleton {
public:
    static constexpr std::string_view SCENE_PATH = "[Game]/GameMgr";

    static GameMgr* S();

    void InitGameMgr();

private:
    void OnActorAwake() override { ShowLogoPanel(); }
    void OnActorStart() override;
    void OnApplicationQuit() override;

    void ShowLogoPanel();
    void OnLogoPanelFinish();
    void OnStartProcessFinish();
    void TryStartGameplay();
    void StartGameplay();
    bool isStartUpOver() const;

    /// How many of the two, the logo and the start-up process, have finished.
    int m_GameplayInitSchedule = 0;
};

}  // namespace Zeb
