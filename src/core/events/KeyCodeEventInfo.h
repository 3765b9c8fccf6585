#pragma once

#include "core/Prelude.h"

namespace Zeb {

/// Travels, as a pointer, with `EngineEventID::BackKeyDown`; whoever deals with the key marks it.
class KeyCodeEventInfo {
public:
    void Process() { m_IsProcess = true; }
    bool IsProcess() const { return m_IsProcess; }
    void Reset() { m_IsProcess = false; }

private:
    bool m_IsProcess = false;
};

}  // namespace Zeb
