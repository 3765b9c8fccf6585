#pragma once

#include <exception>

#include "app/startup/AbstractStartProcess.h"
#include "core/ERunner.h"
#include "core/events/EventSystem.h"
#include "core/singleton/TMonoSingleton.h"
#include "core/thread/ThreadMgr.h"
#include "tables/language/I18Mgr.h"

namespace Zeb {

/// Runs the fixed first steps of an application, and puts the engine's notices on the global bus. A pause or a change
/// of focus is sent twice, so that listeners of the second event, such as the saves, find the first one's work done.
template <class T>
class AbstractApplicationMgr : public TMonoSingleton<T> {
public:
    Run<> onApplicationUpdate;
    Run<> onApplicationOnGUI;

protected:
    virtual void InitThirdLibConfig() {}
    virtual void InitAppEnvironment() {}
    virtual void StartGame() {}

private:
    void StartApp() {
        // First, so that no service's thread is ever the first to need the main-thread queue.
        ThreadMgr::S()->Init();
        I18Mgr::S()->Init();
        InitThirdLibConfig();
        InitAppEnvironment();
        StartGame();
    }

    void Start() override {
        // Without these first steps no game can follow: the player would wait behind the logo for ever.
        try {
            StartApp();
        } catch (const std::exception& error) {
            AbandonStartUp(error);
        }
    }
    void Update() override { onApplicationUpdate(); }
    void OnGUI() override { onApplicationOnGUI(); }

    void OnApplicationPause(bool paused) override {
        SendInTurn(EngineEventID::OnApplicationPauseChange, EngineEventID::OnAfterApplicationPauseChange, paused);
    }

    void OnApplicationFocus(bool focused) override {
        SendInTurn(EngineEventID::OnApplicationFocusChange, EngineEventID::OnAfterApplicationFocusChange, focused);
    }

    void OnApplicationQuit() override {
        MonoSingleton::setIsApplicationQuit(true);
        EventSystem::S()->Send(EngineEventID::OnApplicationQuit);
    }

    static void SendInTurn(EngineEventID first, EngineEventID second, bool flag) {
        // A listener of the first that fails must not cost the player the save that hangs on the second.
        ERunner::Run([&] { EventSystem::S()->Send(first, flag); });
        EventSystem::S()->Send(second, flag);
    }
};

}  // namespace Zeb
