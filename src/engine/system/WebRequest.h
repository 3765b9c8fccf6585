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

    /// How long a request may run before it fails, on the engine's clock.
    struct Limit {
        /// It fails when nothing arrives for this long,
        float silentSeconds;
        /// and, when this is above 0, when it is not done this long after it began, however steadily bytes trickle in.
        float totalSeconds;
    };

    /// For something small that the game waits on: a table, a text, a picture, an answer.
    static constexpr Limit SMALL_REPLY{.silentSeconds = 30, .totalSeconds = 60};
    /// For a file that may be megabytes on a slow link: it may take as long as bytes keep coming.
    static constexpr Limit LARGE_FILE{.silentSeconds = 30, .totalSeconds = 0};

    WebRequest(std::string url, Limit limit, Reach reach = Reach::Web);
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
    Limit m_Limit;
    std::string m_Body;
    std::string m_Error;
    int m_Status = 0;
    bool m_IsDone = false;
    std::unique_ptr<Transfer> m_Transfer;
};

}  // namespace Zeb::Engine
