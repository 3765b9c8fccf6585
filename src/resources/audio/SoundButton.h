#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/widgets/controls/Button.h"

namespace Zeb {

/// A button that plays a sound when it is clicked.
class SoundButton final : public Button {
public:
    static void Describe(Fields<SoundButton>& fields);

    /// For all sound buttons at once.
    static bool enableSoundButton() { return s_EnableSoundButton; }
    static void setEnableSoundButton(bool enable) { s_EnableSoundButton = enable; }
    /// For those without a sound of their own.
    static const std::string& defaultClickSound() { return s_defaultClickSound; }
    static void setDefaultClickSound(std::string sound) { s_defaultClickSound = std::move(sound); }

    bool isSoundEnable() const { return m_IsSoundEnable; }
    void setIsSoundEnable(bool enable) { m_IsSoundEnable = enable; }

    void OnPointerClick(const PointerEvent& event) override;

private:
    static inline bool s_EnableSoundButton = true;
    static inline std::string s_defaultClickSound;

    bool m_IsSoundEnable = true;
    std::string m_ClickSound;
    bool m_UseDefaultSound = true;
};

}  // namespace Zeb
