// A hidden child process whose standard output and standard error arrive through one pipe, read with a
// time limit (a helper tool the hub starts and watches, such as the tunnel tool).
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vopa::platform {

struct PipedRequest {
    std::filesystem::path program;
    std::vector<std::string> arguments;
};

enum class PipeRead {
    DATA,     // bytes were appended
    TIMEOUT,  // nothing arrived in time; the child may still write
    ENDED,    // the child closed its output (it ended, or was ended)
};

// Standard input is the null device; no console window. The child ends with the hub: on Linux through
// a parent-death signal, on Windows through a job object that is closed with the hub.
// `read` is for one reader thread; `running` and `stop` may be called from any other thread meanwhile.
class PipedProcess {
  public:
    virtual ~PipedProcess() = default;
    // Appends what the child wrote to `out`, waiting at most `timeout` for something to arrive.
    virtual PipeRead read(std::string& out, std::chrono::milliseconds timeout) = 0;
    virtual bool running() = 0;
    // Asks the child to end, waits up to `grace`, then kills it (with every process it started) and
    // collects it. Harmless when it has ended already.
    virtual void stop(std::chrono::milliseconds grace) = 0;
    virtual std::uint32_t pid() const = 0;
};

// Starts the program; throws std::runtime_error with the system's words when it cannot be started.
std::unique_ptr<PipedProcess> start_piped_process(const PipedRequest& request);

}  // namespace vopa::platform
