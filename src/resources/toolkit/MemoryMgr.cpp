/*
 * Compares a snapshot of the device's memory counters with two limits, and draws the same counters
 * on screen beside the counts of loaders, resources and bundles. Each limit has its own flag that
 * lasts between calls, so a limit that stays exceeded is not logged every time.
 */
#include "resources/toolkit/MemoryMgr.h"

#include "core/log/Log.h"
#include "engine/system/Device.h"
#include "engine/system/EngineLog.h"
#include "engine/widgets/Gui.h"
#include "resources/kinds/AssetBundleRes.h"
#include "resources/loading/ResLoader.h"
#include "resources/loading/ResMgr.h"

namespace Zeb {
namespace {

float ByteToM(std::int64_t bytes) {
    // The cast comes before the division, so fractions survive: 1572864 bytes give 1.5.
    return static_cast<float>(bytes) / (1 << 20);
}

// The flag takes the result of each reading passed in. With a heap limit of 50, readings of 52,
// 55, 48 and 51 log at 52 and at 51.
void ReportOnce(bool overLimit, bool& reported, std::string_view message, std::int64_t bytes) {
    if (overLimit && !reported) EngineLog::Error(Format("{0}{1}M", message, ByteToM(bytes)));
    reported = overLimit;
}

}  // namespace

void MemoryMgr::Describe(Fields<MemoryMgr>& fields) {
    fields.Add("m_MaxMemoryUse", &MemoryMgr::m_MaxMemoryUse);
    fields.Add("m_MaxHeapMemoryUse", &MemoryMgr::m_MaxHeapMemoryUse);
    fields.Add("m_DisplayOnGUI", &MemoryMgr::m_DisplayOnGUI);
}

void MemoryMgr::Init() {
    Log::i("InitMrmoryMgr");
}

void MemoryMgr::MonitorMemorySize() {
    constexpr float WATCHED_FROM = 0.7F;
    const Device::MemoryCounters memory = Device::Memory();
    const auto maxTotal = static_cast<float>(m_MaxMemoryUse);
    const auto maxHeap = static_cast<float>(m_MaxHeapMemoryUse);
    if (ByteToM(memory.reserved) > WATCHED_FROM * maxTotal) {
        ReportOnce(ByteToM(memory.heapSize) > maxTotal, m_HasReportedTotal, "总内存超标告警 ！当前总内存使用量： ",
                   memory.allocated);
    }
    // With the default limit of 50, heap use is compared only above 35M.
    if (ByteToM(memory.heapUsed) > WATCHED_FROM * maxHeap) {
        ReportOnce(ByteToM(memory.heapUsed) > maxHeap, m_HasReportedHeap, "堆内存超标告警 ！当前堆内存使用量： ",
                   memory.heapUsed);
    }
}

void MemoryMgr::OnGUI() {
    if (!m_DisplayOnGUI) return;
    const Device::MemoryCounters memory = Device::Memory();
    Gui::Line(Format("Reserved：{0}M, TotalAllocated:{1}M", ByteToM(memory.reserved), ByteToM(memory.allocated)));
    Gui::Line(Format("Heap：{0}M, HeadUsed:{1}M", ByteToM(memory.heapSize), ByteToM(memory.heapUsed)));
    Gui::Line(Format("ResLoader:{0}, Res:{1}, AB:{2}", ResLoader::activeResLoaderCount(), ResMgr::S()->totalResCount(),
                     AssetBundleRes::activeCount()));
}

}  // namespace Zeb
