// Waiting a limited time for work that may block without end, such as reading a folder on a network
// drive that no longer answers.
#pragma once

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace vopa {

// Runs `work` on a thread of its own and waits at most `limit` for its answer; an exception it throws
// reaches the caller. Work that does not answer in time is left to end on its own and its answer is
// dropped, so `work` must own (or outlive the program with) everything it touches.
template <class T>
std::optional<T> call_within(std::chrono::milliseconds limit, std::function<T()> work) {
    struct State {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        std::optional<T> answer;
        std::exception_ptr error;
    };
    auto state = std::make_shared<State>();
    std::thread([state, work = std::move(work)] {
        std::optional<T> answer;
        std::exception_ptr error;
        try {
            answer.emplace(work());
        } catch (...) {
            error = std::current_exception();
        }
        const std::lock_guard lock(state->mutex);
        state->answer = std::move(answer);
        state->error = error;
        state->finished = true;
        state->done.notify_all();
    }).detach();
    std::unique_lock lock(state->mutex);
    if (!state->done.wait_for(lock, limit, [&] { return state->finished; })) return std::nullopt;
    if (state->error) std::rethrow_exception(state->error);
    return std::move(state->answer);
}

}  // namespace vopa
