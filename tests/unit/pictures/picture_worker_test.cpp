// The picture worker: one job per pending key, answers handed over only where the window queue runs
// them, in the order the jobs finished, and an end that stops the job in hand and drops the rest.
#include "hub/pictures/picture_worker.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/manual_window_queue.h"
#include "tests/support/wait.h"

namespace vopa::pictures {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

struct PictureWorkerTest : ::testing::Test {
    std::shared_ptr<test::ManualWindowQueue> window = std::make_shared<test::ManualWindowQueue>();

    // A job that notes the thread it ran on and how often each key ran, and makes "<key>.png".
    PictureWorker::Job counted(const std::string& key) {
        return [this, key](std::stop_token) {
            const std::lock_guard guard(mutex);
            runs[key] += 1;
            job_threads.push_back(std::this_thread::get_id());
            return fs::path(key + ".png");
        };
    }
    int runs_of(const std::string& key) {
        const std::lock_guard guard(mutex);
        return runs[key];
    }

    std::mutex mutex;
    std::map<std::string, int> runs;
    std::vector<std::thread::id> job_threads;
};

TEST_F(PictureWorkerTest, AKeyRunsOnceUntilItsAnswerIsTakenOnTheWindowThread) {
    PictureWorker worker(window);
    std::vector<std::thread::id> answer_threads;
    worker.on_answer([&] { answer_threads.push_back(std::this_thread::get_id()); });

    EXPECT_TRUE(worker.request("a", counted("a")));
    EXPECT_FALSE(worker.request("a", counted("a"))) << "queued already";
    EXPECT_TRUE(worker.request("b", counted("b")));
    ASSERT_TRUE(test::wait_until([&] { return window->posted_count() == 2; }, 10s));

    // Finished, but nothing reached the window side before the queue ran: the keys are still pending.
    EXPECT_FALSE(worker.take());
    EXPECT_FALSE(worker.request("a", counted("a"))) << "answered but not taken yet";
    EXPECT_EQ(worker.pending_count(), 2U);

    EXPECT_EQ(window->run_posted(), 2U);
    EXPECT_EQ(answer_threads, std::vector<std::thread::id>(2, std::this_thread::get_id()));
    const std::optional<PictureWorker::Answer> first = worker.take();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->key, "a");
    EXPECT_EQ(first->file, fs::path("a.png"));
    EXPECT_FALSE(worker.pending("a"));
    EXPECT_TRUE(worker.pending("b")) << "a key is pending until its own answer is taken";
    const std::optional<PictureWorker::Answer> second = worker.take();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->key, "b");
    EXPECT_FALSE(worker.take());
    EXPECT_EQ(worker.pending_count(), 0U);

    // Taken: the key may be asked for again (a failed cover is tried at the next build).
    EXPECT_TRUE(worker.request("a", counted("a")));
    ASSERT_TRUE(test::wait_until([&] { return window->posted_count() == 1; }, 10s));
    EXPECT_EQ(runs_of("a"), 2);
    EXPECT_EQ(runs_of("b"), 1);
    const std::lock_guard guard(mutex);
    for (const std::thread::id& thread : job_threads)
        EXPECT_NE(thread, std::this_thread::get_id()) << "jobs run on the worker's thread";
}

// A job that throws leaves an empty answer and the worker goes on with the next one.
TEST_F(PictureWorkerTest, AFailingJobAnswersNoPictureAndTheNextOneRuns) {
    PictureWorker worker(window);
    worker.request("broken", [](std::stop_token) -> fs::path { throw std::runtime_error("damaged"); });
    worker.request("fine", counted("fine"));
    ASSERT_TRUE(test::wait_until([&] { return window->posted_count() == 2; }, 10s));
    window->run_posted();
    const std::optional<PictureWorker::Answer> broken = worker.take();
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->key, "broken");
    EXPECT_TRUE(broken->file.empty());
    const std::optional<PictureWorker::Answer> fine = worker.take();
    ASSERT_TRUE(fine);
    EXPECT_EQ(fine->file, fs::path("fine.png"));
}

// The end asks the job in hand to stop (a download in flight), waits for it, never starts the queued
// ones, and an answer still on its way to the window thread is dropped there.
TEST_F(PictureWorkerTest, TheEndStopsTheJobInHandAndDropsWhatIsQueued) {
    std::atomic<bool> started{false};
    std::atomic<bool> saw_stop{false};
    bool answered = false;
    {
        PictureWorker worker(window);
        worker.on_answer([&] { answered = true; });
        worker.request("slow", [&](std::stop_token stop) {
            started = true;
            std::mutex wait_mutex;
            std::condition_variable_any never;
            std::unique_lock lock(wait_mutex);
            never.wait(lock, stop, [] { return false; });
            saw_stop = stop.stop_requested();
            return fs::path("slow.png");
        });
        for (const char* key : {"q1", "q2", "q3"})
            worker.request(key, counted(key));
        ASSERT_TRUE(test::wait_until([&] { return started.load(); }, 10s));
    }
    EXPECT_TRUE(saw_stop);
    EXPECT_EQ(runs_of("q1") + runs_of("q2") + runs_of("q3"), 0);
    window->run_posted();
    EXPECT_FALSE(answered) << "the owner is gone";
}

}  // namespace
}  // namespace vopa::pictures
