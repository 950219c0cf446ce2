// The picture worker's queue, thread and hand-over.
#include "hub/pictures/picture_worker.h"

#include "common/log.h"

namespace vopa::pictures {

// thread_ starts here with a token from lifetime_, which is declared before it, so the token
// exists before run begins.
PictureWorker::PictureWorker(SharedWindowQueue window)
    : window_(std::move(window)),
      thread_([this, alive = lifetime_.token()](std::stop_token stop) { run(std::move(stop), alive); }) {}

PictureWorker::~PictureWorker() {
    // request_stop wakes the condition wait and reaches the running job's token; join then waits
    // for that job to return.
    thread_.request_stop();
    thread_.join();
}

bool PictureWorker::request(const std::string& key, Job job) {
    // pending_ is window-thread only, so this check needs no lock; a duplicate key returns false
    // without queuing.
    if (!pending_.insert(key).second) return false;
    {
        const std::lock_guard guard(mutex_);
        jobs_.emplace_back(key, std::move(job));
    }
    job_added_.notify_one();
    return true;
}

std::optional<PictureWorker::Answer> PictureWorker::take() {
    if (answers_.empty()) return std::nullopt;
    Answer answer = std::move(answers_.front());
    answers_.pop_front();
    pending_.erase(answer.key);
    return answer;
}

void PictureWorker::run(std::stop_token stop, Lifetime::Token alive) {
    while (!stop.stop_requested()) {
        std::pair<std::string, Job> job;
        {
            std::unique_lock lock(mutex_);
            // The stop-token wait returns false when stop is requested with the queue empty,
            // ending the loop.
            if (!job_added_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        std::filesystem::path file;
        try {
            file = job.second(stop);
        } catch (...) {
            // One picture's failure must not end the worker; its owner keeps the placeholder.
            log::warning("pictures", "no picture for " + job.first + ": " + log::current_exception_text());
            file.clear();
        }
        // An empty path is posted too, so the key still becomes free when the owner takes the
        // answer.
        window_->post([this, alive, answer = Answer{std::move(job.first), std::move(file)}]() mutable {
            if (alive.expired()) return;
            answers_.push_back(std::move(answer));
            if (on_answer_) on_answer_();
        });
    }
}

}  // namespace vopa::pictures
