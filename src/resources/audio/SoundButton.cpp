/*
 * Adds a click sound to the engine's button, subject to one switch per button and one shared by
 * all.
 */
#include "resources/audio/SoundButton.h"

#include "resources/audio/AudioMgr.h"

namespace Zeb {

void SoundButton::Describe(Fields<SoundButton>& fields) {
    fields.Inherit<Button>();
    fields.Add("m_IsSoundEnable", &SoundButton::m_IsSoundEnable);
    fields.Add("m_ClickSound", &SoundButton::m_ClickSound);
    fields.Add("m_UseDefaultSound", &SoundButton::m_UseDefaultSound);
}

void SoundButton::OnPointerClick(const PointerEvent& event) {
    Button::OnPointerClick(event);
    if (!m_IsSoundEnable || !s_EnableSoundButton) return;
    // With no own sound and the default declined, the name is empty and PlaySound starts nothing.
    AudioMgr::S()->PlaySound(m_ClickSound.empty() && m_UseDefaultSound ? s_defaultClickSound : m_ClickSound);
}

}  // namespace Zeb
