#pragma once

#include "core/Run.h"

namespace Zeb {

class EventArgs;

/// Calls a save operation at intervals of real time, when the game is paused and when it quits.
class AutoSaver : public Trackable {
public:
    static constexpr float PERIOD_SECONDS = 180;

    explicit AutoSaver(Run<> save) : m_Save(std::move(save)) {}

    void SetEnabled(bool enabled);

private:
    void OnAutoSaveTimer(int tick);
    void OnAutoSaveChecker(int key, const EventArgs& args);
    void OnApplicationQuit(int key, const EventArgs& args);

    Run<> m_Save;
    bool m_AutoSave = false;
    int m_AutoSaveTimer = 0;
};

}  // namespace Zeb
