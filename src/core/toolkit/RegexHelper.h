#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Zeb {

/// Replaces markers such as "<name>" in a text by what their processors give. A key includes its angle brackets.
class RegexHelper {
public:
    using KeyProcess = std::function<std::string()>;

    void RegisterKeyProcess(const std::string& key, KeyProcess process);
    void UnRegisterKeyProcess(const std::string& key) { m_KeyProcess.erase(key); }
    void RemoveAllKeyProcess() { m_KeyProcess.clear(); }

    std::string ProcessString(const std::string& rawValue) const;
    /// The key itself when it has no processor.
    std::string Key2Value(const std::string& key) const;

private:
    std::map<std::string, KeyProcess> m_KeyProcess;
};

}  // namespace Zeb
