/*
 * Checks that actions and tasks reach the right thread, in the right order and once each. An
 * action runs a single time, while a task is executed once per frame until it returns true or
 * throws. Steps writes a letter per execution, which turns the order of work into a string that
 * can be compared. The remaining tests post from several threads at once, pass a result from the
 * worker back to the main thread, and post to receivers that have ended.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/thread/ThreadHandler.h"
#include "core/thread/ThreadMgr.h"
#include "engine/Frame.h"
#include "engine/system/BackgroundWork.h"
#include "support/Testing.h"

namespace Zeb {
namespace {

using namespace Testing;
using testing::ElementsAre;

struct Steps : AbstractTask {
    // The trace is held by reference, so the string has to outlive the task in the queue.
    Steps(std::string& into, char mark, int count) : trace(into), letter(mark), left(count) {}
    bool Execute() override {
        trace += letter;
        if (letter == '!') throw std::runtime_error("task failed");
        return --left == 0;
    }
    std::string& trace;
    char letter;
    int left;
};

TEST(ThreadMgr, TheMainQueueRunsTheNewestFirstAndDropsWhatFails) {
    const LogCapture log;
    IThreadHandler& main = *ThreadMgr::S()->mainThread();
    std::string trace;
    main.PostAction([&] { trace += 'A'; });
    main.PostAction([] { throw std::runtime_error("action failed"); });
    main.PostAction([&] {
        trace += 'B';
        main.PostAction([&] { trace += 'C'; });
        main.PostTask(std::make_shared<Steps>(trace, 'x', 3));
        main.PostTask(std::make_shared<Steps>(trace, '!', 3));
    });
    RunFrames();
    // The newest action goes first: B, the throwing one, then A. Tasks follow, also newest first,
    // so '!' precedes x. C was posted while the actions ran and waits for the next frame.
    EXPECT_EQ(std::exchange(trace, ""), "BA!x");
    main.PostTask(std::make_shared<Steps>(trace, 'y', 1));
    RunFrames(4);
    // C and y run in the next frame, followed by the second x; the third x comes a frame later.
    // The failed '!' does not return.
    EXPECT_EQ(trace, "Cyxx");
    EXPECT_EQ(log.errors().size(), 2U);
}

TEST(ThreadMgr, PostsFromManyThreadsEachRunOnce) {
    constexpr int THREADS = 4, POSTS = 500;
    IThreadHandler* main = ThreadMgr::S()->mainThread();
    std::vector<int> runs(THREADS * POSTS);
    std::vector<std::jthread> posters;
    for (int thread = 0; thread < THREADS; ++thread) {
        posters.emplace_back([&, thread] {
            // The slot is computed when posting, which gives each action a number of its own to
            // raise.
            for (int post = 0; post < POSTS; ++post) main->PostAction([&, at = thread * POSTS + post] { ++runs[at]; });
        });
    }
    // These frames overlap with the posting threads. The join then ensures that nothing more is
    // posted, and one last frame runs what is left.
    RunFrames(50);
    posters.clear();
    RunFrames();
    EXPECT_THAT(runs, testing::Each(1));
}

struct Errand : CalculateResultTask {
    using CalculateResultTask::CalculateResultTask;
    bool Execute() override {
        workedOn = std::this_thread::get_id();
        // The result is sent before the work is declared finished, so it is already on its way by
        // then.
        SendResult();
        work.Finish();
        return true;
    }
    void ProcessResult() override { reportedOn = std::this_thread::get_id(); }

    BackgroundWork work;
    std::thread::id workedOn, reportedOn;
};

TEST(ThreadMgr, TheWorkerComputesAndTheMainThreadGetsTheResult) {
    const auto errand = std::make_shared<Errand>(ThreadMgr::S()->mainThread());
    ThreadMgr::S()->workThread()->PostTask(errand);
    RunFrames();
    EXPECT_NE(errand->workedOn, std::this_thread::get_id());
    // A default thread id matches no running thread, so this also fails if ProcessResult was never
    // called.
    EXPECT_EQ(errand->reportedOn, std::this_thread::get_id());
}

TEST(ThreadMgr, PostingIsHarmlessOnceTheReceiverHasEnded) {
    const LogCapture log;
    ThreadHandler worker("Stopped");
    worker.setIsRunning(false);
    worker.PostAction([] { FAIL(); });
    EXPECT_THAT(log.lines(), ElementsAre("Work Thread Not Start."));

    IThreadHandler* main = ThreadMgr::S()->mainThread();
    Frame::Quit();
    main->PostAction([] { FAIL(); });
    // The frame gives the posted action a chance to run, which would fail the test.
    RunFrames();
}

}  // namespace
}  // namespace Zeb
