#pragma once

#include <string_view>

#include "core/pool/ICacheAble.h"
#include "core/singleton/TMonoSingleton.h"

namespace Zeb {

class ResLoader;

/// The game's sounds, one operation each, and the vibration that goes with them.
class SoundControl final : public TMonoSingleton<SoundControl> {
public:
    static constexpr std::string_view AddGold = "GetGold";
    /// Followed by the number of the variant.
    static constexpr std::string_view Cut = "CutSound";
    static constexpr std::string_view Button_Click = "buttonSound";
    static constexpr std::string_view Gold_Rain = "GoldRain";
    static constexpr std::string_view Level_Up = "LevelUp";
    static constexpr std::string_view Open_Gold_Box = "OpenGoldBox";
    static constexpr std::string_view Reborn = "RebornSound";
    static constexpr std::string_view Turntable = "TurnTable";
    static constexpr std::string_view UnlockGet = "UnlockGet";
    static constexpr std::string_view BGM = "BGM";

    SoundControl();
    ~SoundControl() override;

    void InitMgr() {}

    /// Starts the music even while it is switched off, so that the switch brings it in.
    void PlayBGM();
    void PlayCutSound();
    void PlayGoldAddSound();
    void PlayButtonClickSound() { PlaySound(Button_Click); }
    void PlayGoldRainSound() { PlaySound(Gold_Rain); }
    void PlayRebornSound() { PlaySound(Reborn); }
    void PlayLevelUpSound() { PlaySound(Level_Up); }
    void PlayOpenGoldBoxSound() { PlaySound(Open_Gold_Box); }
    void PlayTurnTableSound() { PlaySound(Turntable); }
    void PlayUnlockGetSound() { PlaySound(UnlockGet); }
    /// Does nothing while sound is switched off.
    void PlaySound(std::string_view sound, float volume = 1);

    /// The vibration switch.
    bool Shake() const;
    void setShake(bool shake);
    /// One short pulse, unless there has just been one.
    void OnShake();

private:
    /// They are small, and loaded anew for each play they would be heard a frame or two late.
    void KeepSoundsLoaded();

    int m_cutShakeTimerId = -1;
    int m_CutIndex = 0;
    Pooled<ResLoader> m_KeptSounds;
};

}  // namespace Zeb
