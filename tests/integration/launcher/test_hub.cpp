// Stands in for the hub in the launcher's process tests: notes where it ran, waits if asked, exits as told.
//   VOPA_TEST_HUB_MARKER  a file that gets one line (the working folder) per start
//   VOPA_TEST_HUB_HOLD    a file whose appearance lets the hub end
//   VOPA_TEST_HUB_EXIT    the exit code (default 0)
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

int main() {
    if (const char* marker = std::getenv("VOPA_TEST_HUB_MARKER"))
        std::ofstream(marker, std::ios::app) << std::filesystem::current_path().string() << "\n";
    if (const char* hold = std::getenv("VOPA_TEST_HUB_HOLD")) {
        while (!std::filesystem::exists(hold))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const char* code = std::getenv("VOPA_TEST_HUB_EXIT");
    return code != nullptr ? std::atoi(code) : 0;
}
