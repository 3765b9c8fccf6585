#pragma once

#include <string>
#include <string_view>

namespace Zeb::Engine {

/// The form in which names are compared where case does not matter: ASCII letters in lower case.
inline std::string FoldCase(std::string_view name) {
    std::string folded(name);
    for (char& letter : folded) {
        if (letter >= 'A' && letter <= 'Z') {
            letter = static_cast<char>(letter - 'A' + 'a');
        }
    }
    return folded;
}

}  // namespace Zeb::Engine
