#include "core/time/Timer.h"

#include <algorithm>
#include <unordered_map>

#include "core/ERunner.h"
#include "core/events/EventSystem.h"
#include "core/pool/ObjectPool.h"
#include "engine/system/Clock.h"

namespace Zeb {
namespace {

constexpr float DAY_CHECK_SECONDS = 60;

struct ActiveTimeItems {
    int lastId = 0;
    std::unordered_map<int, Timer::TimeItem*> byId;
};

}  // namespace

Timer::TimeItem* Timer::TimeItem::Allocate(Run<int> callback, float delayTime, int repeatCount) {
    TimeItem* item = ObjectPool<TimeItem>::S()->Allocate();
    item->Set(std::move(callback), delayTime, repeatCount);
    return item;
}

Timer::TimeItem* Timer::TimeItem::GetTimeItemByID(int id) {
    const auto& items = Immortal<ActiveTimeItems>().byId;
    const auto found = items.find(id);
    return found == items.end() ? nullptr : found->second;
}

std::size_t Timer::TimeItem::activeCount() {
    return Immortal<ActiveTimeItems>().byId.size();
}

void Timer::TimeItem::Set(Run<int> callback, float delayTime, int repeatCount) {
    m_Callback = std::move(callback);
    m_DelayTime = delayTime;
    m_RepeatCount = repeatCount;
    m_CallbackTick = 0;
    RegisterActiveTimeItem(*this);
}

void Timer::TimeItem::RegisterActiveTimeItem(TimeItem& item) {
    auto& active = Immortal<ActiveTimeItems>();
    item.m_ID = ++active.lastId;
    active.byId.emplace(item.m_ID, &item);
}

void Timer::TimeItem::UnRegisterActiveTimeItem(TimeItem& item) {
    Immortal<ActiveTimeItems>().byId.erase(std::exchange(item.m_ID, -1));
}

void Timer::TimeItem::OnTimeTick() {
    // Counted first, so that a callback that throws still uses up its turn.
    if (m_RepeatCount > 0) --m_RepeatCount;
    if (m_Callback) {
        m_Callback(++m_CallbackTick);
    } else if (m_Callback != nullptr) {
        // Its target is gone, and nobody is left to cancel it.
        Cancel();
    }
}

void Timer::TimeItem::Cancel() {
    m_IsEnable = false;
    m_Callback = nullptr;
}

void Timer::TimeItem::OnCacheReset() {
    m_Callback = nullptr;
    m_CallbackTick = 0;
    m_HeapIndex = 0;
    m_IsEnable = true;
    UnRegisterActiveTimeItem(*this);
}

void Timer::TimeItem::Recycle2Cache() {
    ObjectPool<TimeItem>::S()->Recycle(this);
}

void Timer::Schedule::Post(TimeItem* item) {
    // Never due in the past, or a repeating item would fire without end within one update.
    item->setSortScore(now + std::max(0.0F, item->DelayTime()));
    heap.Insert(item);
}

void Timer::Schedule::FireDueItems() {
    while (TimeItem* item = heap.Top()) {
        if (item->isEnable() && item->sortScore() >= now) return;
        heap.Pop();
        // A callback that fails once must not end a repeating timer, such as the auto-save.
        const bool succeeded = !item->isEnable() || ERunner::Run([item] { item->OnTimeTick(); });
        if (item->isEnable() && item->NeedRepeat()) {
            Post(item);
        } else {
            item->Recycle2Cache();
        }
        if (!succeeded) return;
    }
}

void Timer::Schedule::Clear() {
    while (TimeItem* item = heap.Pop()) item->Recycle2Cache();
    heap.Clear();
}

int Timer::Post2Scale(Run<int> callback, float delay, int repeat) {
    TimeItem* item = TimeItem::Allocate(std::move(callback), delay, repeat);
    Post2Scale(item);
    return item->id();
}

int Timer::Post2Really(Run<int> callback, float delay, int repeat) {
    TimeItem* item = TimeItem::Allocate(std::move(callback), delay, repeat);
    Post2Really(item);
    return item->id();
}

int Timer::Post2Really(Run<int> callback, DateTime toTime) {
    const std::int64_t seconds = (toTime.ticks() - Clock::Now().ticks()) / TICKS_PER_SECOND;
    if (seconds < 0) Log::w("Timer Set Pass Time...");
    return Post2Really(std::move(callback), static_cast<float>(std::max<std::int64_t>(seconds, 0)));
}

bool Timer::Cancel(int id) {
    TimeItem* item = TimeItem::GetTimeItemByID(id);
    if (item) item->Cancel();
    return item != nullptr;
}

void Timer::ResetMgr() {
    m_UnScaleTime.Clear();
    m_ScaleTime.Clear();
}

void Timer::StartMgr() {
    m_UnScaleTime.now = Clock::realTime();
    m_ScaleTime.now = Clock::time();
}

void Timer::OnSingletonInit() {
    ResetMgr();
    StartMgr();
    m_LastDay4Year = Clock::Now().dayOfYear();
    Post2Really(Bind(this, &Timer::OnPassDayEvent), DAY_CHECK_SECONDS, FOREVER);
}

void Timer::Update() {
    StartMgr();
    m_UnScaleTime.FireDueItems();
    m_ScaleTime.FireDueItems();
}

void Timer::OnPassDayEvent() {
    const int today = Clock::Now().dayOfYear();
    if (std::exchange(m_LastDay4Year, today) != today) EventSystem::S()->Send(EngineEventID::OnDateUpdate);
}

void TimerHelper::Clear() {
    for (; !m_TimeItemList.empty(); m_TimeItemList.pop_back()) Timer::Cancel(m_TimeItemList.back());
}

}  // namespace Zeb
