#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/assets/Bytes.h"

// What every fuzz target shares. Before the first input the process is cut off from the machine as a test is: its own
// data folder, simulated time, no display, a silent log, and every type of the game registered. A target catches only
// the errors that its reader promises for bad input; anything else ends the run as a finding.

namespace Zeb::Fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return Engine::AsText({data, size});
}

/// Once, before the first input that needs them: the start-up tables and what the panels need.
void StartGameParts();

}  // namespace Zeb::Fuzz
