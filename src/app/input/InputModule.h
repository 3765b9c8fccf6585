#pragma once

#include "app/input/KeyCodeTracker.h"
#include "app/input/KeyboardInputter.h"
#include "core/actor/AbstractCom.h"

namespace Zeb {

/// The keys: the back key, and the developer shortcuts F1 to F6, which act on release once a game is under way.
class InputModule final : public AbstractModule {
public:
    /// The shortcuts act only in a program that allows them, such as the scenario player: every desktop keyboard has
    /// these keys, and one press of F1, the key of help elsewhere, would spoil a player's game for good.
    static void AllowDeveloperKeys(bool allowed) { s_DeveloperKeysAllowed = allowed; }

    /// The toast of the first of two presses that quit.
    static void ShowBackKeydownTips();

    // The shortcuts, which need the player's data: a fortune of gold and 50 diamonds, 100 cuts, the toast of a
    // missing video, the gold shower, nothing yet, and a rebirth that keeps half the gold.
    static void OnClickF1();
    static void OnClickF2();
    static void OnClickF3();
    static void OnClickF4();
    static void OnClickF5() {}
    static void OnClickF6();

    static void OnSceneLoadResult(const std::string& sceneName, bool result);

private:
    void OnComAwake() override;
    void OnComLateUpdate(float dt) override;

    KeyboardInputter m_KeyboardInputter;
    KeyCodeTracker m_KeyCodeTracker;

    static inline bool s_DeveloperKeysAllowed = false;
};

}  // namespace Zeb
