// Child processes through CreateProcessW, hidden when asked (CREATE_NO_WINDOW and SW_HIDE).
#include "hub/platform/windows/windows_process_launcher.h"

#include <windows.h>

#include "hub/platform/windows/wide_text.h"
#include "hub/platform/windows/win32_error.h"

namespace vopa::platform {

WindowsProcessLauncher::~WindowsProcessLauncher() {
    // Children keep running; only the launcher's handles to them go.
    for (auto& [pid, handle] : children_)
        CloseHandle(handle);
    if (job_ != nullptr) CloseHandle(job_);
}

std::wstring WindowsProcessLauncher::quote_argument(const std::wstring& argument) {
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) return argument;
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are literal unless they precede a quote: then each one must be doubled.
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out.push_back(c);
    }
    out.append(backslashes * 2, L'\\');  // the closing quote follows them
    out.push_back(L'"');
    return out;
}

std::wstring WindowsProcessLauncher::command_line(const ProcessRequest& request) {
    // The program name is always quoted: a path with blanks must not be split at the first one.
    std::wstring line = L"\"" + request.program.wstring() + L"\"";
    for (const std::string& argument : request.arguments)
        line += L" " + quote_argument(to_wide(argument));
    if (!request.verbatim_arguments.empty()) line += L" " + to_wide(request.verbatim_arguments);
    return line;
}

std::optional<std::uint32_t> WindowsProcessLauncher::start(const ProcessRequest& request) {
    if (request.program.empty()) return std::nullopt;
    std::wstring line = command_line(request);
    const std::wstring folder = request.working_dir.wstring();
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    DWORD flags = CREATE_UNICODE_ENVIRONMENT;
    if (request.hidden) {
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_HIDE;
        flags |= CREATE_NO_WINDOW;
    }
    HANDLE job = nullptr;
    if (request.end_with_parent) {
        std::lock_guard guard(mutex_);
        if (job_ == nullptr) {
            HANDLE created = CreateJobObjectW(nullptr, nullptr);
            JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
            limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
            if (created != nullptr && !SetInformationJobObject(created, JobObjectExtendedLimitInformation,
                                                               &limits, sizeof limits)) {
                CloseHandle(created);
                created = nullptr;
            }
            job_ = created;
        }
        if (job_ == nullptr) return std::nullopt;
        job = job_;
        // Suspended until it is in the job, so it cannot start a child of its own outside the job.
        flags |= CREATE_SUSPENDED;
    }
    PROCESS_INFORMATION info{};
    // No application name: a bare program name is looked up on the search path like a shell would.
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, flags, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &info)) {
        last_error_ = GetLastError();
        return std::nullopt;
    }
    if (job != nullptr) {
        if (!AssignProcessToJobObject(job, info.hProcess)) {
            last_error_ = GetLastError();
            TerminateProcess(info.hProcess, 1);
            CloseHandle(info.hThread);
            CloseHandle(info.hProcess);
            return std::nullopt;
        }
        ResumeThread(info.hThread);
    }
    CloseHandle(info.hThread);
    if (request.detached) {
        // Nobody waits for it: the handle would only keep the ended process's object alive.
        CloseHandle(info.hProcess);
        return info.dwProcessId;
    }
    std::lock_guard guard(mutex_);
    children_[info.dwProcessId] = info.hProcess;
    return info.dwProcessId;
}

void* WindowsProcessLauncher::handle_of(std::uint32_t pid) {
    // A copy, so that a concurrent wait that collects the child cannot close the handle under us.
    std::lock_guard guard(mutex_);
    auto it = children_.find(pid);
    HANDLE copy = nullptr;
    if (it == children_.end() || !DuplicateHandle(GetCurrentProcess(), it->second, GetCurrentProcess(), &copy,
                                                  0, FALSE, DUPLICATE_SAME_ACCESS)) {
        return nullptr;
    }
    return copy;
}

std::optional<int> WindowsProcessLauncher::wait(std::uint32_t pid, std::chrono::milliseconds timeout) {
    HANDLE handle = handle_of(pid);
    if (handle == nullptr) return std::nullopt;
    const auto ms = timeout.count() < 0 ? 0 : timeout.count();
    const DWORD limit = ms >= static_cast<long long>(INFINITE) ? INFINITE - 1 : static_cast<DWORD>(ms);
    DWORD code = 0;
    const bool ended =
        WaitForSingleObject(handle, limit) == WAIT_OBJECT_0 && GetExitCodeProcess(handle, &code);
    CloseHandle(handle);
    if (!ended) return std::nullopt;
    std::lock_guard guard(mutex_);
    if (auto it = children_.find(pid); it != children_.end()) {
        CloseHandle(it->second);
        children_.erase(it);
    }
    return static_cast<int>(code);
}

std::string WindowsProcessLauncher::last_start_error() const {
    return last_error_ == 0 ? std::string() : win32_error_text(last_error_);
}

void WindowsProcessLauncher::terminate(std::uint32_t pid) {
    std::lock_guard guard(mutex_);
    if (auto it = children_.find(pid); it != children_.end()) TerminateProcess(it->second, 1);
}

}  // namespace vopa::platform
