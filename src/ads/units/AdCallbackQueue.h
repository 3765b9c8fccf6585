#pragma once

#include <functional>

/// Carries a network's callbacks to the main thread in the order they were sent. The general main-thread queue runs
/// one frame's actions backwards, which would put a video's close before its reward.
namespace Zeb::AdCallbackQueue {

/// Call it on the main thread before a network can post.
void Init();
/// From any thread.
void Post(std::function<void()> callback);

}  // namespace Zeb::AdCallbackQueue
