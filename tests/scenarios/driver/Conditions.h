#pragma once

#include <functional>
#include <optional>
#include <string>

#include "scenarios/driver/Words.h"

namespace Zeb::Scenario {

class Playthrough;

/// Gives nothing for what does not exist at the moment.
using Value = std::function<std::optional<std::string>(const Playthrough&)>;

struct Verdict {
    bool holds;
    /// What was there instead, for the message of a failure.
    std::string seen;
};
using Condition = std::function<Verdict(const Playthrough&)>;

Value ParseValue(Words& words);
Condition ParseCondition(Words& words);

}  // namespace Zeb::Scenario
