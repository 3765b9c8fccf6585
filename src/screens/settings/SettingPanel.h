#pragma once

#include "screens/DialogPanel.h"

namespace Zeb {

/// The switches for music and for sound; vibration follows the sound.
class SettingPanel final : public DialogPanel {
public:
    static void Describe(Fields<SettingPanel>& fields);

private:
    void OnUIInit() override;

    void OnBgMusicButtonClick();
    void OnEffectMusicButtonClick();
    void UpdateMusicAndMusicEffect();

    Handle<Button> m_BGMusicButton;
    Handle<Button> m_EffectMusicButton;
    Handle<Button> m_CancelButton;
    Handle<Image> m_BGMusicButtonImage;
    Handle<Image> m_EffectMusicButtonImage;
};

}  // namespace Zeb
