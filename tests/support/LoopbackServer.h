#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/system/WebRequest.h"

namespace Zeb::Testing {

/// An HTTP server on a free port of 127.0.0.1, running while this object lives. Paths begin with "/"; one that was
/// given no reply answers 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:<port>" and the path.
    std::string Url(const std::string& path = "") const;

    void Serve(const std::string& path, std::string body, int status = 200);
    void Redirect(const std::string& path, std::string location);
    /// Announces the whole body, and closes the connection after its first bytes.
    void Drop(const std::string& path, std::string body, size_t bytesSent);

    /// How a reply without end says where it would end.
    enum class Framing { Length, None, Chunked };
    /// Sends a reply that never ends, one byte each time `everySeconds` of simulated time have passed: under a length
    /// far beyond what it will send, under no length, or in chunks. Given a body, it sends that body so, and ends.
    void Trickle(const std::string& path, Framing framing, double everySeconds, std::string body = "");

    /// Sends only the first bytes of the body, and the rest after Release.
    void Stall(const std::string& path, std::string body = "late", size_t bytesSentAtOnce = 0);
    /// Ends every stall; returns once the replies that were held have been sent.
    void Release();

    /// The paths asked for so far, in order.
    std::vector<std::string> requests() const;

    /// Whether the request is still owed more than it has: everything, but for the first bytes of a reply that a
    /// running server of this kind stalls on purpose, or the bytes of a trickle that are not due yet. However slow a
    /// server is, a simulated clock waits for what it owes.
    static bool Owes(const Engine::WebRequest& request);

private:
    struct State;
    std::unique_ptr<State> m_State;
};

}  // namespace Zeb::Testing
