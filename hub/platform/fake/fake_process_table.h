// A process table held in memory, for tests: set the processes, make snapshots fail, record kills.
#pragma once

#include <algorithm>
#include <map>
#include <mutex>
#include <stdexcept>

#include "hub/platform/process_tree.h"
#include "hub/platform/processes.h"

namespace vopa::platform {

class FakeProcessTable final : public ProcessTable {
  public:
    // Replaces the running processes with one process per image name (pids 100, 101, ...).
    void set_running(const std::vector<std::string>& image_names) {
        std::lock_guard lock(mutex_);
        processes_.clear();
        std::uint32_t pid = 100;
        for (const std::string& name : image_names)
            processes_.push_back(ProcessInfo{pid++, 1, {name}});
    }
    void set_processes(std::vector<ProcessInfo> processes) {
        std::lock_guard lock(mutex_);
        processes_ = std::move(processes);
    }
    // The start time a running process answers; one without a set time answers 1000 + its pid.
    void set_start_time(std::uint32_t pid, std::uint64_t started) {
        std::lock_guard lock(mutex_);
        start_times_[pid] = started;
    }
    // While set, snapshots come back empty, as a failed snapshot does.
    void set_failing(bool failing) {
        std::lock_guard lock(mutex_);
        failing_ = failing;
    }
    // While set, kill_image throws as if the system refused.
    void set_kill_error(std::string message) {
        std::lock_guard lock(mutex_);
        kill_error_ = std::move(message);
    }
    // While set, end_program leaves the matched processes running, as a process that refuses to end.
    void set_unkillable(bool unkillable) {
        std::lock_guard lock(mutex_);
        unkillable_ = unkillable;
    }
    std::vector<std::string> killed_images() const {
        std::lock_guard lock(mutex_);
        return killed_images_;
    }
    int snapshots_taken() const {
        std::lock_guard lock(mutex_);
        return snapshots_;
    }

    std::vector<ProcessInfo> snapshot() const override {
        std::lock_guard lock(mutex_);
        ++snapshots_;
        if (failing_) return {};
        return processes_;
    }
    std::vector<ProcessInfo> image_snapshot() const override {
        auto processes = snapshot();
        for (ProcessInfo& process : processes)
            process.parent_pid = 0;
        return processes;
    }
    std::optional<std::uint64_t> start_time(std::uint32_t pid) const override {
        std::lock_guard lock(mutex_);
        if (std::none_of(processes_.begin(), processes_.end(),
                         [pid](const ProcessInfo& p) { return p.pid == pid; }))
            return std::nullopt;
        auto it = start_times_.find(pid);
        return it != start_times_.end() ? it->second : 1000 + pid;
    }
    int kill_image(const std::string& image_name) override {
        std::lock_guard lock(mutex_);
        if (!kill_error_.empty()) throw std::runtime_error(kill_error_);
        killed_images_.push_back(image_name);
        const auto doomed = processes_to_end(processes_, image_name, 0);
        std::erase_if(processes_, [&](const ProcessInfo& p) {
            return std::find(doomed.begin(), doomed.end(), p.pid) != doomed.end();
        });
        return static_cast<int>(doomed.size());
    }

    EndResult end_program(const ProgramMatch& program) override {
        std::lock_guard lock(mutex_);
        if (!kill_error_.empty()) throw std::runtime_error(kill_error_);
        killed_images_.push_back(program.path.empty() ? program.image_name : program.path);
        const auto doomed = processes_to_end(processes_, program, 0);
        EndResult result{static_cast<int>(doomed.size()), 0};
        if (unkillable_) {
            result.survived = result.matched;
            return result;
        }
        std::erase_if(processes_, [&](const ProcessInfo& p) {
            return std::find(doomed.begin(), doomed.end(), p.pid) != doomed.end();
        });
        return result;
    }

  private:
    mutable std::mutex mutex_;
    bool unkillable_ = false;
    std::vector<ProcessInfo> processes_;
    std::map<std::uint32_t, std::uint64_t> start_times_;
    bool failing_ = false;
    std::string kill_error_;
    std::vector<std::string> killed_images_;
    mutable int snapshots_ = 0;
};

}  // namespace vopa::platform
