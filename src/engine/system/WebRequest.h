#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace Zeb::Engine {

/// One GET, under way from construction until it is done, aborted or destroyed. It advances once a frame on the main
/// thread, so a task can await it. Certificates are verified, and an HTTP status of 400 or more is an error.
class WebRequest {
public:
    /// Addresses mostly come from outside, so "file://" works only for a caller that asks for it.
    enum class Reach { Web, WebAndFiles };

    /// A request that receives nothing for this long on the engine's clock fails.
    static constexpr float STALL_SECONDS = 30;
    /// And one that is not done after this long fails too, however steadily a byte trickles in.
    static constexpr float DEADLINE_SECONDS = 60;

    explicit WebRequest(std::string url, Reach reach = Reach::Web);
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    /// Ends a running request with the error "Request aborted".
    void Abort();

    const std::string& url() const { return m_Url; }
    bool isDone() const { return m_IsDone; }
    bool failed() const { return !m_Error.empty(); }
    const std::string& error() const { return m_Error; }
    /// The HTTP status; 0 when there was no reply.
    int status() const { return m_Status; }
    /// The bytes received so far.
    const std::string& body() const { return m_Body; }
    /// From 0 to 1. It grows with every byte, even when the server does not say how many will come.
    float progress() const;

    /// Advances every running request; a step of the frame.
    static void PollAll();
    /// Blocks while a running request is still owed something, as `isOwed` judges from what it has received, and gives
    /// the first that still is once `limit` has passed, else null. A simulated clock calls this before it moves: its
    /// seconds pass in microseconds, so only the server can tell a slow reply from one that stalls.
    static const WebRequest* WaitForAll(const std::function<bool(const WebRequest&)>& isOwed,
                                        std::chrono::milliseconds limit);

private:
    class Transfer;

    void Finish(std::string error);

    std::string m_Url;
    std::string m_Body;
    std::string m_Error;
    int m_Status = 0;
    bool m_IsDone = false;
    std::unique_ptr<Transfer> m_Transfer;
};

}  // namespace Zeb::Engine
