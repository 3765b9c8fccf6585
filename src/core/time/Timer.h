#pragma once

#include <vector>

#include "core/Run.h"
#include "core/pool/ICacheAble.h"
#include "core/singleton/TMonoSingleton.h"
#include "core/time/BinaryHeap.h"
#include "engine/system/DateTime.h"

namespace Zeb {

/// Calls back after a delay in seconds, on game time (`Post2Scale`) or on real time (`Post2Really`). It also sends
/// `EngineEventID::OnDateUpdate` when the date changes. Main thread only.
///
/// A callback takes its tick count 1, 2, 3..., or nothing. One bound to a component ends with that component.
class Timer final : public TMonoSingleton<Timer> {
public:
    static constexpr std::string_view SCENE_PATH = "[Tools]/Timer";
    /// The repeat count of a timer that fires until it is cancelled.
    static constexpr int FOREVER = -1;

    /// One pending timer.
    class TimeItem final : public ICacheAble, public ICacheType {
    public:
        static TimeItem* Allocate(Run<int> callback, float delayTime, int repeatCount);
        /// Null once the item has fired for the last time, or has been dropped after a cancellation.
        static TimeItem* GetTimeItemByID(int id);
        /// Items that have yet to fire for the last time, in both clocks.
        static std::size_t activeCount();

        int id() const { return m_ID; }
        bool isEnable() const { return m_IsEnable; }
        const Run<int>& callback() const { return m_Callback; }
        float DelayTime() const { return m_DelayTime; }
        bool NeedRepeat() const { return m_RepeatCount != 0; }

        /// The due time on the item's clock.
        double sortScore() const { return m_SortScore; }
        void setSortScore(double dueTime) { m_SortScore = dueTime; }
        int heapIndex() const { return m_HeapIndex; }
        void setHeapIndex(int index) { m_HeapIndex = index; }
        template <class Heap>
        void RebuildHeap(Heap& heap) const {
            heap.RebuildAtIndex(m_HeapIndex);
        }

        void OnTimeTick();
        void Cancel();

        void OnCacheReset() override;
        void Recycle2Cache() override;

    private:
        void Set(Run<int> callback, float delayTime, int repeatCount);
        static void RegisterActiveTimeItem(TimeItem& item);
        static void UnRegisterActiveTimeItem(TimeItem& item);

        Run<int> m_Callback;
        double m_SortScore = 0;
        float m_DelayTime = 0;
        int m_RepeatCount = 0;
        int m_CallbackTick = 0;
        int m_HeapIndex = 0;
        int m_ID = -1;
        bool m_IsEnable = true;
    };

    /// Each returns an id above 0 for `Cancel`. A `repeat` of 0 fires once, a negative one for ever.
    int Post2Scale(Run<int> callback, float delay, int repeat = 1);
    int Post2Really(Run<int> callback, float delay, int repeat = 1);
    /// Fires once, at a local date and time; the wait is cut to whole seconds.
    int Post2Really(Run<int> callback, DateTime toTime);

    /// Schedules an item that is in neither heap.
    void Post2Scale(TimeItem* item) { m_ScaleTime.Post(item); }
    void Post2Really(TimeItem* item) { m_UnScaleTime.Post(item); }

    /// False when no timer has that id. Static, so that tear-down code needs no living `Timer`.
    static bool Cancel(int id);

    /// The clocks as read at the last update.
    double currentScaleTime() const { return m_ScaleTime.now; }
    double currentUnScaleTime() const { return m_UnScaleTime.now; }

    /// Drops every timer.
    void ResetMgr();
    /// Reads the clocks.
    void StartMgr();

private:
    /// One clock and the items that wait for it.
    struct Schedule {
        void Post(TimeItem* item);
        void FireDueItems();
        void Clear();

        BinaryHeap<TimeItem> heap{0, eBinaryHeapSortMode::kMin};
        double now = -1;
    };

    void OnSingletonInit() override;
    void Update() override;
    void OnDestroy() override { ResetMgr(); }
    void OnPassDayEvent();

    Schedule m_UnScaleTime;
    Schedule m_ScaleTime;
    int m_LastDay4Year = 0;
};

/// Collects timer ids, to cancel them together.
class TimerHelper {
public:
    void Add(int id) { m_TimeItemList.push_back(id); }
    void Clear();

private:
    std::vector<int> m_TimeItemList;
};

}  // namespace Zeb
