#pragma once

#include <functional>
#include <istream>
#include <string>
#include <vector>

namespace Zeb::Scenario {

class Playthrough;

/// A scenario file, read whole before any of it is played. docs/scenarios.md describes the language.
struct Script {
    struct Step {
        int lineNumber;
        std::string line;
        std::function<void(Playthrough&)> play;
    };

    /// Raises Nonsense, whose message begins with the number of the line.
    static Script Read(std::istream& file);

    std::vector<Step> steps;
    /// The texts of the log lines that are expected.
    std::vector<std::string> allowed;
};

}  // namespace Zeb::Scenario
