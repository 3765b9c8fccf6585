/*
 * Flips the music and sound settings and shows their state as button pictures. The panel keeps no
 * copy of either setting: a click reads the current value from the audio manager, writes its
 * opposite and then redraws both pictures from the manager.
 */
#include "screens/settings/SettingPanel.h"

#include "resources/audio/AudioMgr.h"
#include "resources/audio/SoundControl.h"

namespace Zeb {

void SettingPanel::Describe(Fields<SettingPanel>& fields) {
    fields.Inherit<AbstractAnimPanel>();
    fields.Add("m_BGMusicButton", &SettingPanel::m_BGMusicButton);
    fields.Add("m_EffectMusicButton", &SettingPanel::m_EffectMusicButton);
    fields.Add("m_CancelButton", &SettingPanel::m_CancelButton);
    fields.Add("m_BGMusicButtonImage", &SettingPanel::m_BGMusicButtonImage);
    fields.Add("m_EffectMusicButtonImage", &SettingPanel::m_EffectMusicButtonImage);
}

void SettingPanel::OnUIInit() {
    DialogPanel::OnUIInit();
    OnClick(*m_BGMusicButton, Bind(this, &SettingPanel::OnBgMusicButtonClick));
    OnClick(*m_EffectMusicButton, Bind(this, &SettingPanel::OnEffectMusicButtonClick));
    OnClick(*m_CancelButton, Bind(this, &SettingPanel::Dismiss));
    // The pictures must match the stored settings before the first click.
    UpdateMusicAndMusicEffect();
}

void SettingPanel::OnBgMusicButtonClick() {
    PlayClick();
    AudioMgr::S()->setIsMusicEnable(!AudioMgr::S()->isMusicEnable());
    UpdateMusicAndMusicEffect();
}

void SettingPanel::OnEffectMusicButtonClick() {
    PlayClick();
    // Read once and used for both calls, so sound and vibration get the same value: with sound on,
    // one click turns both off, even if vibration was out of step before.
    const bool enable = !AudioMgr::S()->isSoundEnable();
    AudioMgr::S()->setIsSoundEnable(enable);
    SoundControl::S()->setShake(enable);
    UpdateMusicAndMusicEffect();
}

void SettingPanel::UpdateMusicAndMusicEffect() {
    const AudioMgr& audio = *AudioMgr::S();
    m_EffectMusicButtonImage->SetSprite(
        FindSprite(audio.isSoundEnable() ? "SettingPanelEffectMusicOn" : "SettingPanelEffectMusicOff"));
    m_BGMusicButtonImage->SetSprite(
        FindSprite(audio.isMusicEnable() ? "SettingPanelBGMusicOn" : "SettingPanelBGMusicOff"));
}

}  // namespace Zeb
