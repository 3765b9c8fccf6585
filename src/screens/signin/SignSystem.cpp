/*
 * Decides which day of a streak can be signed by comparing the stored date and day index with the
 * clock. The weekly streak is created on first use, which loads it, and is loaded again when the
 * date changes, before listeners are told. Signing writes to the preferences first and then
 * updates the fields in memory.
 */
#include "screens/signin/SignSystem.h"

#include "core/events/EventSystem.h"
#include "core/text/Format.h"
#include "engine/system/Clock.h"
#include "engine/system/Preferences.h"

namespace Zeb {
namespace {

constexpr int LAST_DAY_OF_WEEK = 6;

}  // namespace

void SignSystem::InitSignSystem() {
    EventSystem::S()->Register(EngineEventID::OnDateUpdate, Bind(this, &SignSystem::OnPassDayEvent));
}

SignSystem::SignState& SignSystem::weekSignState() {
    if (!m_WeekSignState) m_WeekSignState.emplace("week", LAST_DAY_OF_WEEK);
    return *m_WeekSignState;
}

void SignSystem::OnPassDayEvent() {
    weekSignState().Load();
    EventSystem::S()->Send(EngineEventID::OnSignStateChange);
}

SignSystem::SignState::SignState(const std::string& name, int maxSignIndex)
    : m_LastSignDayKey(Format("sign_key_{0}_1298", name)),
      m_LastSignDayIndexKey(Format("signindex_key_{0}_1298", name)),
      m_MaxSignIndex(maxSignIndex) {
    Load();
}

void SignSystem::SignState::Load() {
    // Read before the date is examined, since the branches below build on it. Signed day 2
    // yesterday makes day 3 signable; day 6 yesterday, with a maximum of 6, starts over at day 0.
    m_LastSignIndex = Preferences::GetInt(m_LastSignDayIndexKey, NO_DAY);
    const auto lastSigned = DateTime::Parse(Preferences::GetString(m_LastSignDayKey));
    if (!lastSigned) return Reset();

    const int daysAgo = Clock::Now().DaysSince(*lastSigned);
    if (daysAgo == 0) {
        m_SignAbleIndex = NO_DAY;
    } else if (daysAgo < 0) {
        // Signed under a clock set ahead: a missed day, or else that date would hold back every sign-in until it came.
        Preferences::Remove(m_LastSignDayKey);
        Reset();
    } else if (daysAgo == 1 && m_LastSignIndex < m_MaxSignIndex) {
        m_SignAbleIndex = m_LastSignIndex + 1;
    } else {
        Reset();
    }
}

void SignSystem::SignState::Save() const {
    Preferences::SetInt(m_LastSignDayIndexKey, m_SignAbleIndex);
    StampToday();
}

bool SignSystem::SignState::Sign() {
    if (!isSignAble()) return false;
    // Must come before the exchange, because Save stores m_SignAbleIndex, which the exchange sets
    // to NO_DAY.
    Save();
    m_LastSignIndex = std::exchange(m_SignAbleIndex, NO_DAY);
    return true;
}

void SignSystem::SignState::Reset() {
    m_SignAbleIndex = 0;
    m_LastSignIndex = NO_DAY;
    Preferences::SetInt(m_LastSignDayIndexKey, NO_DAY);
}

void SignSystem::SignState::Reset2NextSignDay() {
    StampToday();
    // Today's stamp makes Load find nothing to sign. The stored index is untouched, so the next
    // day continues from it: an index of NO_DAY leads to day 0.
    Load();
}

void SignSystem::SignState::StampToday() const {
    Preferences::SetString(m_LastSignDayKey, Clock::Now().ToDateString());
}

}  // namespace Zeb
