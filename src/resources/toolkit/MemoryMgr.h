#pragma once

#include "core/singleton/TMonoSingleton.h"

namespace Zeb {

/// A developer's view of the memory in use and of the loaded resources.
class MemoryMgr final : public TMonoSingleton<MemoryMgr> {
public:
    static constexpr std::string_view SCENE_PATH = "[App]/MemoryMgr";

    static void Describe(Fields<MemoryMgr>& fields);

    void Init();
    /// Logs an error for each limit that is passed, and not again until the use has been back below it.
    void MonitorMemorySize();

private:
    void OnGUI() override;

    /// In megabytes.
    int m_MaxMemoryUse = 170;
    int m_MaxHeapMemoryUse = 50;
    bool m_DisplayOnGUI = true;
    bool m_HasReportedTotal = false;
    bool m_HasReportedHeap = false;
};

}  // namespace Zeb
