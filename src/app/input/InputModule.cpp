/*
 * Turns keys into game actions through two helpers that it polls in its late update: one for the
 * function keys, fed from a table of keys and static methods, and one for the back key. Both are
 * set up once, as the module wakes.
 */
#include "app/input/InputModule.h"

#include "core/log/Log.h"
#include "gameplay/effects/EffectControl.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "tables/language/TDLanguageTable.h"
#include "ui/toast/FloatMessage.h"

namespace Zeb {
namespace {

constexpr std::pair<Key, void (*)()> SHORTCUTS[] = {
    {Key::F1, &InputModule::OnClickF1}, {Key::F2, &InputModule::OnClickF2}, {Key::F3, &InputModule::OnClickF3},
    {Key::F4, &InputModule::OnClickF4}, {Key::F5, &InputModule::OnClickF5}, {Key::F6, &InputModule::OnClickF6}};

}  // namespace

void InputModule::ShowBackKeydownTips() {
    FloatMessage::S()->ShowMsg(TDLanguageTable::Get("Press Again to Quit"));
}

void InputModule::OnClickF1() {
    // The amount is built from text because it exceeds what a 64-bit integer can hold.
    PlayerInfoMgr::data()->AddGoldCount(BigInteger("100000000000000000000000"), false);
    PlayerInfoMgr::data()->AddDiamondCount(50);
}

void InputModule::OnClickF2() {
    PlayerInfoMgr::data()->AddCutCount(100);
}

void InputModule::OnClickF3() {
    FloatMessage::S()->ShowMsg("AD Is Not Ready");
}

void InputModule::OnClickF4() {
    EffectControl::S()->PlayDropMoney(MoneyEffect::Golds);
}

void InputModule::OnClickF6() {
    PlayerInfoMgr::data()->Reborn(/*superReborn=*/true);
}

void InputModule::OnComAwake() {
    m_KeyCodeTracker.SetDefaultProcessListener(ShowBackKeydownTips);
    for (const auto& [key, shortcut] : SHORTCUTS) {
        // While the logo shows there is no game to act on.
        const auto onRelease = [act = shortcut] {
            // Tested at each release, not at registration, so AllowDeveloperKeys takes effect even
            // when it is called after this module wakes.
            if (s_DeveloperKeysAllowed && PlayerInfoMgr::data()) act();
        };
        // No begin or press callback is given: however long a key is held, it acts once, when it
        // is let go.
        m_KeyboardInputter.RegisterKeyCodeMonitor(key, nullptr, onRelease, nullptr);
    }
}

void InputModule::OnComLateUpdate(float) {
    m_KeyboardInputter.LateUpdate();
    m_KeyCodeTracker.LateUpdate();
}

void InputModule::OnSceneLoadResult(const std::string& sceneName, bool result) {
    Log::i("SceneLoad:{0} {1}", sceneName, result);
}

}  // namespace Zeb
