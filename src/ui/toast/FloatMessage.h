#pragma once

#include <string>

#include "core/singleton/TSingleton.h"

namespace Zeb {

/// Toasts: short texts that float over every screen and take no input. Main thread only.
class FloatMessage final : public TSingleton<FloatMessage> {
public:
    /// The text is shown as it is, so the caller localises it.
    void ShowMsg(std::string text);
    /// The same on the panel registered as `EngineUI::LightMessagePanel`.
    void ShowLightMsg(std::string text);
};

}  // namespace Zeb
