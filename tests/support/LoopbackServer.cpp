/*
 * Runs an HTTP server on its own thread and gives scripted replies by path: whole, redirected, cut
 * short, held back, or sent byte by byte on the simulated clock. The public methods store a Reply
 * through State::Set; Answer picks it up on a server thread and chooses how to send it. One mutex
 * in State guards what the test and the server threads share. Owes finds the running server that a
 * request went to and tells whether more bytes should be on their way, which depends on the same
 * records that the senders update.
 */
#include "support/LoopbackServer.h"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "support/Testing.h"

namespace Zeb::Testing {
namespace {

constexpr const char* HOST = "127.0.0.1";
constexpr const char* CONTENT_TYPE = "application/octet-stream";

// One scripted answer. At most one of stallAfter, dropAfter and trickle is set by the methods
// below; the defaults make the 404 of an unknown path.
struct Reply {
    int status = 404;
    std::string body;
    std::string location;
    std::optional<size_t> stallAfter;
    std::optional<size_t> dropAfter;
    std::optional<LoopbackServer::Framing> trickle;
    std::int64_t trickleTicks = 0;
};

/// What a trickle has sent of its reply, and when its next byte is due on the simulated clock.
struct Trickling {
    size_t sent = 0;
    std::int64_t dueTicks = 0;
};

// The length announced for a trickle without a body: one that it is not meant to reach.
constexpr size_t TRICKLE_ANNOUNCED_BYTES = 1 << 20;
constexpr auto TRICKLE_POLL = std::chrono::milliseconds(1);

}  // namespace

struct LoopbackServer::State {
    /// Those that run now.
    static std::vector<State*>& Running() {
        static std::vector<State*> running;
        return running;
    }
    // Guards the list of running servers. Owes takes it before a server's own mutex; code that
    // needs both must keep that order.
    static inline std::mutex s_RunningMutex;

    httplib::Server server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Reply> replies;
    std::vector<std::string> requests;
    std::map<std::string, Trickling> trickles;
    // Holds for the whole server, not for one path: a new stall clears it, and other replies leave
    // it as it is.
    bool isReleased = false;
    bool isStopping = false;
    // Stalled replies that a handler is sending now; Release waits for this to reach 0.
    int heldReplies = 0;

    void Set(const std::string& path, Reply reply) {
        const std::lock_guard lock(mutex);
        isReleased = isReleased && !reply.stallAfter;
        // A trickle still running on this path finds its record gone and ends.
        trickles.erase(path);
        replies[path] = std::move(reply);
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex);
        requests.push_back(request.path);
        // A path without a reply gets a default one here, which is the 404.
        const Reply& reply = replies[request.path];
        response.status = reply.status;
        if (!reply.location.empty()) {
            response.set_header("Location", reply.location);
        }
        if (reply.trickle) {
            StartTrickle(request.path, reply, response);
        } else if (reply.stallAfter) {
            // The reply is captured by value, because the sending happens after the lock is gone
            // and Set may replace the stored one meanwhile. The whole body goes out in one call,
            // so the offsets are ignored.
            response.set_content_provider(
                reply.body.size(), CONTENT_TYPE,
                [this, reply](size_t, size_t, httplib::DataSink& sink) { return SendInTwoParts(reply, sink); });
        } else if (reply.dropAfter) {
            response.set_content_provider(reply.body.size(), CONTENT_TYPE, [reply](size_t, size_t, auto& sink) {
                sink.write(reply.body.data(), *reply.dropAfter);
                // Returning false breaks off the reply before its announced length is reached.
                return false;
            });
        } else {
            response.set_content(reply.body, CONTENT_TYPE);
        }
    }

    // The lock is let go while writing: a client that is busy asking what it is owed reads nothing meanwhile.
    bool SendInTwoParts(const Reply& reply, httplib::DataSink& sink) {
        const size_t first = *reply.stallAfter;
        std::unique_lock lock(mutex);
        // Counted before the first write, so that a Release from then on waits for the second part
        // too.
        ++heldReplies;
        lock.unlock();
        sink.write(reply.body.data(), first);
        lock.lock();
        changed.wait(lock, [this] { return isReleased; });
        lock.unlock();
        const bool sent = sink.write(reply.body.data() + first, reply.body.size() - first);
        lock.lock();
        --heldReplies;
        // Wakes Release, which waits on the same condition.
        changed.notify_all();
        return sent;
    }

    void StartTrickle(const std::string& path, const Reply& reply, httplib::Response& response) {
        // The first byte is due one interval after the request, not after the call to Trickle.
        // Asking for the path again starts its record anew.
        trickles[path] = {.sent = 0, .dueTicks = SimulatedTime::S().ElapsedTicks() + reply.trickleTicks};
        const auto sendByte = [this, path, every = reply.trickleTicks, body = reply.body](httplib::DataSink& sink) {
            return SendTrickledByte(path, every, body, sink);
        };
        switch (*reply.trickle) {
            case Framing::Length:
                response.set_content_provider(
                    reply.body.empty() ? TRICKLE_ANNOUNCED_BYTES : reply.body.size(), CONTENT_TYPE,
                    [sendByte](size_t, size_t, httplib::DataSink& sink) { return sendByte(sink); });
                break;
            case Framing::None:
                response.set_content_provider(CONTENT_TYPE,
                                              [sendByte](size_t, httplib::DataSink& sink) { return sendByte(sink); });
                break;
            case Framing::Chunked:
                response.set_chunked_content_provider(
                    CONTENT_TYPE, [sendByte](size_t, httplib::DataSink& sink) { return sendByte(sink); });
                break;
        }
    }

    // Waits, without the lock, for the simulated clock to reach the next byte. It ends when the server stops, the
    // client goes, the path is given another reply, or the body has been sent.
    bool SendTrickledByte(const std::string& path, std::int64_t every, const std::string& body,
                          httplib::DataSink& sink) {
        std::unique_lock lock(mutex);
        size_t index = 0;
        for (;;) {
            const auto trickle = trickles.find(path);
            if (isStopping || trickle == trickles.end() || !sink.is_writable()) return false;
            if (SimulatedTime::S().ElapsedTicks() >= trickle->second.dueTicks) {
                // Byte and next due time are claimed under the lock, before the write, so Owes
                // already counts this byte as sent.
                index = trickle->second.sent++;
                // Added to the due time, not to the present, so a leap of the clock loses no
                // bytes. With an interval of 10 and a leap from 0 to 35, the bytes due at 10, 20
                // and 30 go out in a row, and the next is due at 40.
                trickle->second.dueTicks += every;
                break;
            }
            lock.unlock();
            std::this_thread::sleep_for(TRICKLE_POLL);
            lock.lock();
        }
        lock.unlock();
        if (body.empty()) return sink.write(".", 1);
        if (!sink.write(&body[index], 1)) return false;
        // After the last byte the reply is ended through the sink, where the sink has a way to do
        // so.
        if (index + 1 == body.size() && sink.done) sink.done();
        return true;
    }

    bool Owes(const std::string& path, size_t received) {
        const std::lock_guard lock(mutex);
        if (const auto trickle = trickles.find(path); trickle != trickles.end()) {
            // Owed are bytes sent but not received, and one that is due but not sent. With 3 sent,
            // 3 received and the next due at 40, nothing is owed at 35, but something is at 40.
            return received < trickle->second.sent || SimulatedTime::S().ElapsedTicks() >= trickle->second.dueTicks;
        }
        const auto reply = replies.find(path);
        const bool stalls = reply != replies.end() && reply->second.stallAfter && !isReleased;
        // A stall after 4 bytes owes more at 3 received and nothing at 4, until Release. Other
        // replies count as owed.
        return !stalls || received < *reply->second.stallAfter;
    }
};

LoopbackServer::LoopbackServer() : m_State(std::make_unique<State>()) {
    // A proxy that the machine names could not reach this server.
    setenv("no_proxy", HOST, 1);
    State& state = *m_State;
    // One request for each connection, so no server thread lingers waiting for a second.
    state.server.set_keep_alive_max_count(1);
    // A trickle's single bytes leave at once instead of being gathered into larger packets.
    state.server.set_tcp_nodelay(true);
    state.server.Get(".*", [&state](const auto& request, auto& response) { state.Answer(request, response); });
    // Bound before the thread starts, so the port is known to Url as soon as the constructor
    // returns.
    state.port = state.server.bind_to_any_port(HOST);
    if (state.port < 0) {
        throw std::runtime_error("No loopback port is free");
    }
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    // Stopping a server that is not running yet would do nothing.
    while (!state.server.is_running()) {
        std::this_thread::yield();
    }
    const std::lock_guard lock(State::s_RunningMutex);
    State::Running().push_back(&state);
}

LoopbackServer::~LoopbackServer() {
    {
        // Leaves the list first, so that Owes cannot reach a state that is being destroyed.
        const std::lock_guard lock(State::s_RunningMutex);
        std::erase(State::Running(), m_State.get());
    }
    {
        const std::lock_guard lock(m_State->mutex);
        // Trickles end on this flag and stalls on Release; both come before the join, which would
        // otherwise wait for a handler that is still held.
        m_State->isStopping = true;
    }
    Release();
    m_State->server.stop();
    m_State->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("http://{}:{}{}", HOST, m_State->port, path);
}

void LoopbackServer::Serve(const std::string& path, std::string body, int status) {
    m_State->Set(path, {.status = status, .body = std::move(body)});
}

void LoopbackServer::Redirect(const std::string& path, std::string location) {
    m_State->Set(path, {.status = 302, .location = std::move(location)});
}

void LoopbackServer::Stall(const std::string& path, std::string body, size_t bytesSentAtOnce) {
    m_State->Set(path, {.status = 200, .body = std::move(body), .stallAfter = bytesSentAtOnce});
}

void LoopbackServer::Trickle(const std::string& path, Framing framing, double everySeconds, std::string body) {
    m_State->Set(path, {.status = 200,
                        .body = std::move(body),
                        .trickle = framing,
                        .trickleTicks = std::llround(everySeconds * TICKS_PER_SECOND)});
}

void LoopbackServer::Drop(const std::string& path, std::string body, size_t bytesSent) {
    m_State->Set(path, {.status = 200, .body = std::move(body), .dropAfter = bytesSent});
}

void LoopbackServer::Release() {
    std::unique_lock lock(m_State->mutex);
    m_State->isReleased = true;
    m_State->changed.notify_all();
    // The wait gives up the mutex, which the held senders need in order to finish.
    m_State->changed.wait(lock, [this] { return m_State->heldReplies == 0; });
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::lock_guard lock(m_State->mutex);
    return m_State->requests;
}

bool LoopbackServer::Owes(const Engine::WebRequest& request) {
    const std::lock_guard lock(State::s_RunningMutex);
    for (State* state : State::Running()) {
        const std::string origin = fmt::format("http://{}:{}", HOST, state->port);
        if (!request.url().starts_with(origin)) continue;
        const std::string_view rest = std::string_view(request.url()).substr(origin.size());
        // The port must end where the origin does: port 5000 is also a prefix of 50001, where the
        // rest would begin with "1".
        if (!rest.empty() && rest.front() != '/' && rest.front() != '?') continue;
        // Replies are stored without a query, so "/a?x=1" is looked up as "/a".
        const std::string path(rest.substr(0, rest.find('?')));
        return state->Owes(path.empty() ? "/" : path, request.body().size());
    }
    // No running server here has this address, so the request is taken to be owed its reply.
    return true;
}

}  // namespace Zeb::Testing
