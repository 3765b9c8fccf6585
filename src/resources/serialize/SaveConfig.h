#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/assets/SettingsAsset.h"
#include "engine/scene/Fields.h"

namespace Zeb {

/// The two texts that save files are enciphered with. Changing either makes every existing save unreadable.
struct SaveConfig final : SettingsAsset {
    static void Describe(Fields<SaveConfig>& fields) {
        fields.Add("key", &SaveConfig::key);
        fields.Add("iv", &SaveConfig::iv);
    }

    std::string key;
    std::string iv;
};

}  // namespace Zeb
