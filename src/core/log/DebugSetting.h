#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/scene/Fields.h"

namespace Zeb {

/// Where a `DebugLogger` should copy the log; part of the application's settings.
struct DebugSetting {
    static void Describe(Fields<DebugSetting>& fields) {
        fields.Add("m_DumpPath", &DebugSetting::dumpPath);
        fields.Add("m_DumpToScreen", &DebugSetting::dumpToScreen);
        fields.Add("m_DumpToFile", &DebugSetting::dumpToFile);
    }

    std::string dumpPath;  ///< Empty for the player's data folder.
    bool dumpToScreen = false;
    bool dumpToFile = true;
};

}  // namespace Zeb
