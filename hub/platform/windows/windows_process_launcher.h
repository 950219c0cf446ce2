// Child processes through CreateProcessW, hidden when asked (CREATE_NO_WINDOW and SW_HIDE).
#pragma once

#include <map>
#include <mutex>

#include "hub/platform/processes.h"

namespace vopa::platform {

// Keeps a handle to every child it started until the child has been waited for, so a pid cannot be
// reused by an unrelated process while the launcher still refers to it. wait and terminate act on
// these children only. Children started with end_with_parent also end when this object is destroyed.
class WindowsProcessLauncher final : public ProcessLauncher {
  public:
    WindowsProcessLauncher() = default;
    ~WindowsProcessLauncher() override;
    WindowsProcessLauncher(const WindowsProcessLauncher&) = delete;
    WindowsProcessLauncher& operator=(const WindowsProcessLauncher&) = delete;

    std::optional<std::uint32_t> start(const ProcessRequest& request) override;
    std::optional<int> wait(std::uint32_t pid, std::chrono::milliseconds timeout) override;
    void terminate(std::uint32_t pid) override;
    std::string last_start_error() const override;

    // One argument quoted so that CommandLineToArgvW and the C runtime read it back unchanged.
    static std::wstring quote_argument(const std::wstring& argument);
    static std::wstring command_line(const ProcessRequest& request);

  private:
    void* handle_of(std::uint32_t pid);

    std::mutex mutex_;
    std::map<std::uint32_t, void*> children_;
    // One kill-on-close job for the children started with end_with_parent: the system closes the handle
    // when this process ends, however it ends, and the job's processes end with it.
    void* job_ = nullptr;
    unsigned long last_error_ = 0;
};

}  // namespace vopa::platform
