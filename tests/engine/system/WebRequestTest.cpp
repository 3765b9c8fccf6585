/*
 * Runs web requests against a server inside the test process and checks how they end: with a
 * reply, an error, an abort or a timeout. The server is told first how to answer a path, then
 * requests are made and frames are run so that they can progress. Timeouts are reached by moving
 * simulated time, which lets the tests cross limits of a minute and more.
 */
#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "engine/system/WebRequest.h"
#include "support/LoopbackServer.h"
#include "support/Testing.h"

namespace Zeb::Testing {
namespace {

using namespace std::string_literals;

// The URL is taken by value because the coroutine may run after the caller's string is gone. The
// body is a reference, so the caller's string has to outlive the task.
Task Fetch(std::string url, std::string& body) {
    const WebRequest request(std::move(url), WebRequest::SMALL_REPLY);
    co_await request;
    body = request.body();
}

TEST(WebRequestThread, ATaskGetsItsReplyInTheNextSimulatedFrame) {
    LoopbackServer server;
    const std::string large(300'000, '\0');
    server.Redirect("/old", server.Url("/new"));
    server.Serve("/new", large);
    std::string body;
    SceneObject::Create("Fetcher").transform().StartTask(Fetch(server.Url("/old"), body));
    RunFrames();
    // Compared inside EXPECT_TRUE so that a failure does not print 300,000 zero bytes.
    EXPECT_TRUE(body == large);
}

TEST(WebRequestThread, FailuresAreErrorsAndFilesNeedAsking) {
    // The temporary server is destroyed at the end of this statement, and just its address is
    // kept.
    const std::string closedPort = LoopbackServer().Url();
    const std::string file = Device::DataFolder() / "a file";
    const std::string plainFile = Device::DataFolder() / "file";
    ASSERT_TRUE(Files::WriteSafely(file, "secret") && Files::WriteSafely(plainFile, "secret"));
    LoopbackServer server;
    // The target exists and is readable, so the request fails because a redirect may not lead from
    // the web to a file.
    server.Redirect("/trap", "file://" + plainFile);

    for (const auto& url :
         {server.Url("/missing"), server.Url("/trap"), "file://" + plainFile, closedPort, std::string()}) {
        const WebRequest request(url, WebRequest::SMALL_REPLY);
        RunFrames();
        EXPECT_TRUE(request.isDone() && request.failed()) << url;
        EXPECT_EQ(request.body(), "") << url;
    }
    // No frame runs between making this request and reading it, so a file's contents must be
    // available without one. The space in the name goes into the URL unescaped.
    EXPECT_EQ(WebRequest("file://" + file, WebRequest::SMALL_REPLY, WebRequest::Reach::WebAndFiles).body(), "secret");
    EXPECT_TRUE(WebRequest("file://" + file + "s", WebRequest::SMALL_REPLY, WebRequest::Reach::WebAndFiles).failed());
}

TEST(WebRequestThread, AStalledRequestShowsProgressAndCanBeAbortedOrTimesOut) {
    LoopbackServer server;
    server.Stall("/slow", "12345678", 2);
    WebRequest aborted(server.Url("/slow"), WebRequest::SMALL_REPLY);
    // Even a file that may take as long as it needs gives up on a server that sends nothing.
    const WebRequest patient(server.Url("/slow"), WebRequest::LARGE_FILE);
    // Two of the eight bytes have arrived, hence 0.25. Waiting for them makes sure that the
    // silence measured below starts after the last byte.
    ASSERT_TRUE(RunUntil([&] { return patient.progress() == 0.25F; }));

    aborted.Abort();
    EXPECT_TRUE(aborted.isDone() && aborted.failed());

    // Time spent paused is no stall.
    SimulatedTime::S().Advance(600);
    // Stops one second short of the limit; the next step of two seconds crosses it.
    RunFor(WebRequest::LARGE_FILE.silentSeconds - 1);
    EXPECT_FALSE(patient.isDone());
    RunFor(2);
    EXPECT_EQ(patient.error(), "Request timed out");
}

TEST(WebRequestThread, AReplyThatTricklesForEverFailsAtTheDeadlineUnlessItIsALargeFile) {
    LoopbackServer server;
    // At one byte in 5 s, 59 s bring 11 bytes and 121 s bring 24. The sizes expected below, 10 and
    // 22, leave a little room for late delivery.
    constexpr double BYTE_SECONDS = 5;
    std::vector<std::unique_ptr<WebRequest>> small, large;
    for (const auto& [path, framing] : {std::pair{"/length"s, LoopbackServer::Framing::Length},
                                        {"/none"s, LoopbackServer::Framing::None},
                                        {"/chunked"s, LoopbackServer::Framing::Chunked}}) {
        // A trickle sends to one request at a time.
        for (const std::string kind : {"/small", "/large"}) server.Trickle(path + kind, framing, BYTE_SECONDS);
        small.push_back(std::make_unique<WebRequest>(server.Url(path + "/small"), WebRequest::SMALL_REPLY));
        large.push_back(std::make_unique<WebRequest>(server.Url(path + "/large"), WebRequest::LARGE_FILE));
    }

    RunFor(WebRequest::SMALL_REPLY.totalSeconds - 1);
    for (const auto& request : small) {
        // Bytes kept coming, so it never stalled.
        EXPECT_FALSE(request->isDone()) << request->url();
        EXPECT_GE(request->body().size(), 10U) << request->url();
    }
    RunFor(2);
    for (const auto& request : small) EXPECT_EQ(request->error(), "Request not done after 60 s") << request->url();

    RunFor(WebRequest::SMALL_REPLY.totalSeconds);
    for (const auto& request : large) {
        EXPECT_FALSE(request->isDone()) << request->url();
        EXPECT_GE(request->body().size(), 22U) << request->url();
    }
}

}  // namespace
}  // namespace Zeb::Testing
