#include "core/toolkit/RegexHelper.h"

#include "core/log/Log.h"

namespace Zeb {

void RegexHelper::RegisterKeyProcess(const std::string& key, KeyProcess process) {
    if (!m_KeyProcess.emplace(key, std::move(process)).second) Log::w("Already Register Key Process:{0}", key);
}

std::string RegexHelper::Key2Value(const std::string& key) const {
    const auto found = m_KeyProcess.find(key);
    return found == m_KeyProcess.end() ? key : found->second();
}

std::string RegexHelper::ProcessString(const std::string& rawValue) const {
    constexpr auto NONE = std::string::npos;
    std::string result = rawValue;
    for (auto open = rawValue.find('<'); open != NONE; open = rawValue.find('<', open + 1)) {
        // A marker reaches to the last ">" before the next "<".
        const auto close = rawValue.rfind('>', rawValue.find('<', open + 1));
        if (close == NONE || close < open) continue;
        const std::string key = rawValue.substr(open, close - open + 1);
        const std::string value = Key2Value(key);
        for (auto at = result.find(key); at != NONE; at = result.find(key, at + value.size())) {
            result.replace(at, key.size(), value);
        }
    }
    return result;
}

}  // namespace Zeb
