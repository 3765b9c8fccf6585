#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "engine/system/WebRequest.h"
#include "support/LoopbackServer.h"
#include "support/Testing.h"

namespace Zeb::Testing {
namespace {

Task Fetch(std::string url, std::string& body) {
    const WebRequest request(std::move(url));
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
    EXPECT_TRUE(body == large);
}

TEST(WebRequestThread, FailuresAreErrorsAndFilesNeedAsking) {
    const std::string closedPort = LoopbackServer().Url();
    const std::string file = Device::DataFolder() / "a file";
    const std::string plainFile = Device::DataFolder() / "file";
    ASSERT_TRUE(Files::WriteSafely(file, "secret") && Files::WriteSafely(plainFile, "secret"));
    LoopbackServer server;
    server.Redirect("/trap", "file://" + plainFile);

    for (const auto& url :
         {server.Url("/missing"), server.Url("/trap"), "file://" + plainFile, closedPort, std::string()}) {
        const WebRequest request(url);
        RunFrames();
        EXPECT_TRUE(request.isDone() && request.failed()) << url;
        EXPECT_EQ(request.body(), "") << url;
    }
    EXPECT_EQ(WebRequest("file://" + file, WebRequest::Reach::WebAndFiles).body(), "secret");
    EXPECT_TRUE(WebRequest("file://" + file + "s", WebRequest::Reach::WebAndFiles).failed());
}

TEST(WebRequestThread, AStalledRequestShowsProgressAndCanBeAbortedOrTimesOut) {
    LoopbackServer server;
    server.Stall("/slow", "12345678", 2);
    WebRequest aborted(server.Url("/slow"));
    const WebRequest patient(server.Url("/slow"));
    ASSERT_TRUE(RunUntil([&] { return patient.progress() == 0.25F; }));

    aborted.Abort();
    EXPECT_TRUE(aborted.isDone() && aborted.failed());

    // Time spent paused is no stall.
    SimulatedTime::S().Advance(600);
    RunFor(WebRequest::STALL_SECONDS - 1);
    EXPECT_FALSE(patient.isDone());
    RunFor(2);
    EXPECT_EQ(patient.error(), "Request timed out");
}

TEST(WebRequestThread, AReplyThatTricklesForEverFailsAtTheDeadline) {
    LoopbackServer server;
    constexpr double BYTE_SECONDS = 5;
    std::vector<std::unique_ptr<WebRequest>> requests;
    for (const auto& [path, framing] : {std::pair{"/length", LoopbackServer::Framing::Length},
                                        {"/none", LoopbackServer::Framing::None},
                                        {"/chunked", LoopbackServer::Framing::Chunked}}) {
        server.Trickle(path, framing, BYTE_SECONDS);
        requests.push_back(std::make_unique<WebRequest>(server.Url(path)));
    }

    RunFor(WebRequest::DEADLINE_SECONDS - 1);
    for (const auto& request : requests) {
        // Bytes kept coming, so it never stalled.
        EXPECT_FALSE(request->isDone()) << request->url();
        EXPECT_GE(request->body().size(), 10U) << request->url();
    }
    RunFor(2);
    for (const auto& request : requests) EXPECT_EQ(request->error(), "Request not done after 60 s") << request->url();
}

}  // namespace
}  // namespace Zeb::Testing
