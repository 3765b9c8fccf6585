#pragma once

#include <functional>
#include <future>
#include <vector>

namespace Zeb::Platform {

/// Runs each of a service's requests on a thread of its own, as a vendor's SDK would. Its destruction waits for them.
class ReplyThreads {
public:
    /// Main thread only.
    void Start(std::function<void()> request);

private:
    std::vector<std::future<void>> m_Running;
};

}  // namespace Zeb::Platform
