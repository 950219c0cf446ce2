// A process launcher that starts nothing: it records every start and stop request, for tests.
#pragma once

#include <map>
#include <vector>

#include "hub/platform/processes.h"

namespace vopa::platform {

class FakeProcessLauncher final : public ProcessLauncher {
  public:
    std::vector<ProcessRequest> started;
    std::vector<std::uint32_t> stop_requests;
    std::vector<std::uint32_t> terminated;
    bool fail_starts = false;
    bool honour_stop_requests = true;         // false: the child ignores a stop request and must be killed
    std::map<std::uint32_t, int> exit_codes;  // a pid listed here has ended with that code

    std::optional<std::uint32_t> start(const ProcessRequest& request) override {
        if (fail_starts) return std::nullopt;
        started.push_back(request);
        return static_cast<std::uint32_t>(1000 + started.size());
    }
    std::optional<int> wait(std::uint32_t pid, std::chrono::milliseconds) override {
        if (auto it = exit_codes.find(pid); it != exit_codes.end()) return it->second;
        return std::nullopt;
    }
    void terminate(std::uint32_t pid) override {
        terminated.push_back(pid);
        exit_codes[pid] = 1;
    }
    bool request_stop(std::uint32_t pid) override {
        stop_requests.push_back(pid);
        if (honour_stop_requests) exit_codes[pid] = 0;
        return true;
    }
};

}  // namespace vopa::platform
