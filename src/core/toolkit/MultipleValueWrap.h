#pragma once

#include "core/Run.h"

namespace Zeb {

/// A multiplier that reports every write, also one that leaves it as it was.
class MultipleValueWrap {
public:
    explicit MultipleValueWrap(float multipleValue) : m_MultipleValue(multipleValue) {}

    float value() const { return m_MultipleValue; }

    void SetMultipleValue(float value) {
        m_MultipleValue = value;
        FireValueUpdateEvent();
    }

    void AddMultipleValue(float value) { SetMultipleValue(m_MultipleValue + value); }
    void FireValueUpdateEvent() const { On_ValueUpdateEvent(); }

    Run<> On_ValueUpdateEvent;

private:
    float m_MultipleValue;
};

}  // namespace Zeb
