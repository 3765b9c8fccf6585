#pragma once

#include <optional>
#include <string>

#include "core/singleton/TSingleton.h"

namespace Zeb {

/// Keeps the player's streak of daily sign-ins, and announces `OnSignStateChange` when a new day may have changed it.
class SignSystem final : public TSingleton<SignSystem> {
public:
    /// One streak, kept in the preferences. It starts over after a missed day, and after its last day.
    class SignState {
    public:
        static constexpr int NO_DAY = -1;

        /// The days are numbered from 0 to `maxSignIndex`.
        SignState(const std::string& name, int maxSignIndex);

        /// Works out from the stored streak what can be signed today.
        void Load();
        void Check() { Load(); }
        /// Stores today's day as signed.
        void Save() const;
        /// False when today has been signed already.
        bool Sign();
        void Reset();
        /// Gives up today without signing it.
        void Reset2NextSignDay();

        bool isSignAble() const { return m_SignAbleIndex >= 0; }
        int lastSignIndex() const { return m_LastSignIndex; }
        int signAbleIndex() const { return m_SignAbleIndex; }
        int maxSignIndex() const { return m_MaxSignIndex; }

    private:
        void StampToday() const;

        std::string m_LastSignDayKey;
        std::string m_LastSignDayIndexKey;
        int m_LastSignIndex = NO_DAY;
        int m_MaxSignIndex;
        int m_SignAbleIndex = NO_DAY;
    };

    void InitSignSystem();
    SignState& weekSignState();

private:
    void OnPassDayEvent();

    std::optional<SignState> m_WeekSignState;
};

}  // namespace Zeb
