#pragma once

#include <functional>
#include <string>

#include "core/Run.h"
#include "engine/widgets/text/Text.h"

namespace Zeb {

/// Whether a time label counts up or down.
ZEB_ENUM(TimeLabelMode, Normal, CoundDown);

/// A label that ticks once a second of game time, and reports when it passes zero.
class TimeLabel final : public Component {
public:
    using TimeMode = TimeLabelMode;
    using TimeFormater = std::function<std::string(int seconds)>;

    static void Describe(Fields<TimeLabel>& fields);

    /// Ticks at once, so a count-down set to 10 shows 9.
    void SetTime(int seconds);
    void ShowTime();

    int time() const { return m_Time; }
    Text* textLabel() const { return m_TimeLabel; }
    /// Whether a time below zero shows as zero.
    bool zeroPretect() const { return m_ZeroPretect; }
    void setZeroPretect(bool protect) { m_ZeroPretect = protect; }
    TimeMode timeMode() const { return m_TimeMode; }
    void setTimeMode(TimeMode mode) { m_TimeMode = mode; }
    bool isRunning() const { return m_IsRunning; }
    void setIsRunning(bool running) { m_IsRunning = running; }

    /// Once for each time that was set.
    Run<> OnTimeReach;
    TimeFormater CustomFormater;

private:
    void Awake() override;

    Handle<Text> m_TimeLabel;
    bool m_ZeroPretect = false;
    TimeMode m_TimeMode = TimeMode::CoundDown;
    int m_Time = -1;
    bool m_HasTimeReach = true;
    bool m_IsRunning = true;
};

}  // namespace Zeb
