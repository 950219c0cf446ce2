// Process snapshot time on this machine with 500 extra processes running (renamed sleep copies),
// and the name and path sets the refresh cycle builds from it.
#include <filesystem>
#include <string>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "hub/platform/linux/proc_process_table.h"
#include "hub/sessions/play_sessions.h"

extern char** environ;

namespace {

// Starts `count` sleeping processes for the duration of the benchmark.
class Sleepers {
  public:
    explicit Sleepers(int count) {
        const auto dir =
            std::filesystem::temp_directory_path() / ("vopa-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        program_ = (dir / "BenchGame-Win64.exe").string();
        std::filesystem::copy_file("/bin/sleep", program_, std::filesystem::copy_options::overwrite_existing);
        std::string seconds = "600";
        char* argv[] = {program_.data(), seconds.data(), nullptr};
        for (int i = 0; i < count; ++i) {
            pid_t pid = 0;
            if (posix_spawn(&pid, program_.c_str(), nullptr, nullptr, argv, environ) == 0)
                pids_.push_back(pid);
        }
    }
    ~Sleepers() {
        for (pid_t pid : pids_)
            ::kill(pid, SIGKILL);
        for (pid_t pid : pids_)
            ::waitpid(pid, nullptr, 0);
        std::filesystem::remove_all(std::filesystem::path(program_).parent_path());
    }

  private:
    std::string program_;
    std::vector<pid_t> pids_;
};

void BM_ProcSnapshot(benchmark::State& state) {
    Sleepers sleepers(static_cast<int>(state.range(0)));
    vopa::platform::ProcProcessTable table;
    std::size_t processes = 0;
    for (auto _ : state) {
        auto snapshot = table.snapshot();
        processes = snapshot.size();
        benchmark::DoNotOptimize(snapshot);
    }
    state.counters["processes"] = static_cast<double>(processes);
}
BENCHMARK(BM_ProcSnapshot)->Arg(0)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProcSnapshotNames(benchmark::State& state) {
    Sleepers sleepers(static_cast<int>(state.range(0)));
    vopa::platform::ProcProcessTable table;
    for (auto _ : state) {
        // Names and full paths: what the refresh cycle matches games against.
        auto running = vopa::sessions::running_programs(table.image_snapshot());
        benchmark::DoNotOptimize(running);
    }
}
BENCHMARK(BM_ProcSnapshotNames)->Arg(0)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
