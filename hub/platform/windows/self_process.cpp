// The running program on Windows: GetModuleFileNameW with links resolved, and waiting on a process handle.
#include "hub/platform/self_process.h"

#include <string>

// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include "hub/platform/windows/wide_text.h"

namespace vopa::platform {

std::filesystem::path current_executable_path() {
    std::wstring buffer(MAX_PATH, L'\0');
    while (true) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return {};
        if (length < buffer.size()) {
            buffer.resize(length);
            break;
        }
        buffer.resize(buffer.size() * 2);
    }
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::canonical(std::filesystem::path(buffer), error);
    return error ? std::filesystem::path() : resolved;
}

std::uint32_t current_process_id() {
    return GetCurrentProcessId();
}

std::vector<std::string> command_line_arguments(int /*argc*/, char** /*argv*/) {
    int count = 0;
    LPWSTR* list = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> out;
    for (int i = 1; list != nullptr && i < count; ++i)
        out.push_back(to_utf8(list[i]));
    if (list != nullptr) LocalFree(list);
    return out;
}

bool wait_for_process_end(std::uint32_t pid, std::chrono::milliseconds timeout) {
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, pid);
    if (process == nullptr) return GetLastError() == ERROR_INVALID_PARAMETER;  // no such process
    const auto ms = timeout.count() < 0 ? 0 : timeout.count();
    const DWORD limit = ms >= static_cast<long long>(INFINITE) ? INFINITE - 1 : static_cast<DWORD>(ms);
    const bool ended = WaitForSingleObject(process, limit) == WAIT_OBJECT_0;
    CloseHandle(process);
    return ended;
}

}  // namespace vopa::platform
