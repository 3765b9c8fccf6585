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

}  // namespace

SoundControl::SoundControl() = default;
SoundControl::~SoundControl() = default;

void SoundControl::PlayBGM() {
    AudioMgr::S()->PlayBg(BGM, true);
}

void SoundControl::PlayCutSound() {
    PlayAndKeep(Format("{0}{1}", Cut, m_CutIndex));
    m_CutIndex = (m_CutIndex + 1) % CUT_VARIANTS;
}

void SoundControl::PlayGoldAddSound() {
    PlaySound(AddGold, ADD_GOLD_VOLUME);
    OnShake();
}

bool SoundControl::PlaySound(std::string_view sound, float volume) {
    AudioMgr* audio = AudioMgr::S();
    return audio && audio->isSoundEnable() && audio->SetVolume(audio->PlaySound(sound), volume);
}

void SoundControl::PlayAndKeep(std::string_view sound) {
    if (!PlaySound(sound)) return;
    if (!m_KeptSounds) m_KeptSounds.reset(ResLoader::Allocate("SoundControl"));
    m_KeptSounds->Add2Load(sound);
}

bool SoundControl::Shake() const {
    return Preferences::GetInt(SHAKE_KEY, 1) == 1;
}

void SoundControl::setShake(bool shake) {
    Preferences::SetInt(SHAKE_KEY, shake ? 1 : 0);
}

void SoundControl::OnShake() {
    if (!Shake() || m_cutShakeTimerId != -1) return;
    CustomVibration::Vibrate(SHAKE_MILLISECONDS);
    m_cutShakeTimerId = Timer::S()->Post2Scale(Bind(this, [this] { m_cutShakeTimerId = -1; }), SECONDS_BETWEEN_SHAKES);
}

}  // namespace Zeb
