#pragma once

#include <cstdio>
#include <string>

namespace Zeb::Testing {

/// An X server of the test's own, 600 by 1100, which DISPLAY names from its start: every window the test or the
/// programs it starts opens goes there.
class VirtualDisplay {
public:
    VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    /// Ends the server, which closes every client's connection, and waits until it is gone. No other test's server
    /// takes its number soon after, so that DISPLAY names no server from then on.
    void Kill();
    /// Stops the server as a hung one is, answering nothing and reading nothing, until Thaw.
    void Freeze() const;
    void Thaw() const;

private:
    std::FILE* m_Output;
    int m_Process = 0;
    int m_Number = 0;
};

/// Starts the server that this test's windows open on. Call it before anything is drawn.
void UseVirtualDisplay();

}  // namespace Zeb::Testing
