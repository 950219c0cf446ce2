// Process snapshots through Toolhelp32, and termination of every process of an image name with its
// child processes.
#include "hub/platform/windows/windows_process_table.h"

#include <map>
#include <set>

#include "common/log.h"

// clang-format off
#include <windows.h>
#include <tlhelp32.h>
// clang-format on

#include "hub/platform/process_tree.h"
#include "hub/platform/windows/wide_text.h"

namespace vopa::platform {

namespace {

// Creation time of a process, or nothing when it has ended or cannot be queried.
std::optional<ULONGLONG> creation_time(std::uint32_t pid) {
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (process == nullptr) return std::nullopt;
    FILETIME created{}, exited{}, kernel{}, user{};
    const BOOL ok = GetProcessTimes(process, &created, &exited, &kernel, &user);
    CloseHandle(process);
    if (!ok) return std::nullopt;
    return (static_cast<ULONGLONG>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}

// The full path of a process's executable, or "" when it cannot be queried (protected or elevated
// processes, a process that has just ended).
std::string full_image_path(std::uint32_t pid) {
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (process == nullptr) return {};
    std::wstring buffer(32768, L'\0');
    DWORD size = static_cast<DWORD>(buffer.size());
    const BOOL ok = QueryFullProcessImageNameW(process, 0, buffer.data(), &size);
    CloseHandle(process);
    if (!ok) return {};
    buffer.resize(size);
    return to_utf8(buffer);
}

}  // namespace

std::optional<std::uint64_t> WindowsProcessTable::start_time(std::uint32_t pid) const {
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (process == nullptr) return std::nullopt;
    FILETIME created{}, exited{}, kernel{}, user{};
    DWORD exit_code = 0;
    // A handle someone still holds keeps an ended process's times readable.
    const bool running = GetProcessTimes(process, &created, &exited, &kernel, &user) &&
                         GetExitCodeProcess(process, &exit_code) && exit_code == STILL_ACTIVE;
    CloseHandle(process);
    if (!running) return std::nullopt;
    return (static_cast<std::uint64_t>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}

std::vector<ProcessInfo> WindowsProcessTable::snapshot() const {
    std::vector<ProcessInfo> processes;
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snap == INVALID_HANDLE_VALUE) return processes;
    try {
        PROCESSENTRY32W entry{};
        entry.dwSize = sizeof(entry);
        for (BOOL more = Process32FirstW(snap, &entry); more; more = Process32NextW(snap, &entry)) {
            ProcessInfo info;
            info.pid = entry.th32ProcessID;
            info.parent_pid = entry.th32ParentProcessID;
            info.image_names.push_back(to_utf8(entry.szExeFile));
            info.image_paths.push_back(info.pid == 0 ? std::string() : full_image_path(info.pid));
            processes.push_back(std::move(info));
        }
    } catch (...) {
        log::warning("processes", "process snapshot failed: " + log::current_exception_text());
        processes.clear();
    }
    CloseHandle(snap);
    return processes;
}

std::vector<ProcessInfo> WindowsProcessTable::without_stale_parents(
    std::vector<ProcessInfo> processes,
    const std::function<bool(std::uint32_t parent, std::uint32_t child)>& started_before) {
    std::set<std::uint32_t> listed;
    for (const ProcessInfo& p : processes)
        listed.insert(p.pid);
    for (ProcessInfo& p : processes) {
        if (p.pid == p.parent_pid || !listed.count(p.parent_pid)) continue;
        if (!started_before(p.parent_pid, p.pid)) p.parent_pid = 0;
    }
    return processes;
}

int WindowsProcessTable::kill_image(const std::string& image_name) {
    return end_matching(ProgramMatch{"", image_name, true}).matched;
}

EndResult WindowsProcessTable::end_program(const ProgramMatch& program) {
    return end_matching(program);
}

EndResult WindowsProcessTable::end_matching(const ProgramMatch& program) {
    std::map<std::uint32_t, std::optional<ULONGLONG>> created;
    auto created_at = [&](std::uint32_t pid) {
        auto it = created.find(pid);
        if (it == created.end()) it = created.emplace(pid, creation_time(pid)).first;
        return it->second;
    };
    // A child is only genuine when it was created after its parent; unknown times count as genuine.
    auto started_before = [&](std::uint32_t parent, std::uint32_t child) {
        auto parent_time = created_at(parent);
        auto child_time = created_at(child);
        return !parent_time || !child_time || *parent_time <= *child_time;
    };
    EndResult result;
    const auto genuine = without_stale_parents(snapshot(), started_before);
    std::vector<HANDLE> ending;
    for (std::uint32_t pid : processes_to_end(genuine, program, GetCurrentProcessId())) {
        ++result.matched;
        HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
        if (process == nullptr) {
            ++result.survived;  // not ours to end (another user's, elevated)
            continue;
        }
        if (TerminateProcess(process, 1)) {
            ending.push_back(process);
        } else {
            ++result.survived;
            CloseHandle(process);
        }
    }
    // TerminateProcess returns before the process is gone; wait for each one's end.
    const ULONGLONG deadline = GetTickCount64() + END_WAIT_MS;
    for (HANDLE process : ending) {
        const ULONGLONG now = GetTickCount64();
        const DWORD left = now < deadline ? static_cast<DWORD>(deadline - now) : 0;
        if (WaitForSingleObject(process, left) != WAIT_OBJECT_0) ++result.survived;
        CloseHandle(process);
    }
    return result;
}

}  // namespace vopa::platform
