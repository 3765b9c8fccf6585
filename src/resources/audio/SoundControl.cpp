/*
 * Plays the game's named sounds through AudioMgr and adds a short vibration to some of them.
 * Starting the music also loads the frequent sounds once and holds them through one loader, so
 * that later plays find them loaded.
 */
#include "resources/audio/SoundControl.h"

#include "core/helpers/CustomVibration.h"
#include "core/text/Format.h"
#include "core/time/Timer.h"
#include "engine/system/Preferences.h"
#include "resources/audio/AudioMgr.h"
#include "resources/loading/ResLoader.h"

namespace Zeb {
namespace {

constexpr std::string_view SHAKE_KEY = "Shake";
constexpr int SHAKE_MILLISECONDS = 30;
constexpr float SECONDS_BETWEEN_SHAKES = 0.1F;
constexpr int CUT_VARIANTS = 2;
constexpr float ADD_GOLD_VOLUME = 0.8F;

std::string CutSoundName(int variant) {
    return Format("{0}{1}", SoundControl::Cut, variant);
}

}  // namespace

SoundControl::SoundControl() = default;
SoundControl::~SoundControl() = default;

void SoundControl::PlayBGM() {
    AudioMgr::S()->PlayBg(BGM, true);
    KeepSoundsLoaded();
}

void SoundControl::PlayCutSound() {
    PlaySound(CutSoundName(m_CutIndex));
    // Alternates the variants 0, 1, 0 and so on, even while sounds are switched off.
    m_CutIndex = (m_CutIndex + 1) % CUT_VARIANTS;
}

void SoundControl::PlayGoldAddSound() {
    PlaySound(AddGold, ADD_GOLD_VOLUME);
    // Shaking has its own setting, so it happens with the sounds off too.
    OnShake();
}

void SoundControl::PlaySound(std::string_view sound, float volume) {
    AudioMgr* audio = AudioMgr::S();
    // The volume has to follow the start, which resets it to 1. If nothing started, the id is
    // NO_ID and SetVolume does nothing.
    if (audio && audio->isSoundEnable()) audio->SetVolume(audio->PlaySound(sound), volume);
}

void SoundControl::KeepSoundsLoaded() {
    if (m_KeptSounds) return;
    m_KeptSounds.reset(ResLoader::Allocate("SoundControl"));
    for (int variant = 0; variant < CUT_VARIANTS; ++variant) m_KeptSounds->Add2Load(CutSoundName(variant));
    for (const auto sound : {Button_Click, AddGold, Gold_Rain, Level_Up, Open_Gold_Box, Reborn, Turntable, UnlockGet}) {
        m_KeptSounds->Add2Load(sound);
    }
    m_KeptSounds->LoadAsync();
}

bool SoundControl::Shake() const {
    return Preferences::GetInt(SHAKE_KEY, 1) == 1;
}

void SoundControl::setShake(bool shake) {
    Preferences::SetInt(SHAKE_KEY, shake ? 1 : 0);
}

void SoundControl::OnShake() {
    // A timer id other than -1 marks a shake less than 0.1 seconds old. Of calls at 0, 0.05 and
    // 0.15 seconds, the second is dropped.
    if (!Shake() || m_cutShakeTimerId != -1) return;
    CustomVibration::Vibrate(SHAKE_MILLISECONDS);
    m_cutShakeTimerId = Timer::S()->Post2Scale(Bind(this, [this] { m_cutShakeTimerId = -1; }), SECONDS_BETWEEN_SHAKES);
}

}  // namespace Zeb
