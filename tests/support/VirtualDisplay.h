#pragma once

namespace Zeb::Testing {

/// Starts an X server of the test's own, 600 by 1100, for the window to open on. Call it before anything is drawn.
void UseVirtualDisplay();

}  // namespace Zeb::Testing
