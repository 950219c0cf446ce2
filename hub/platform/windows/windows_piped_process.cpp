// Piped child processes through CreateProcessW: no window, standard input from NUL, standard output
// and standard error into one anonymous pipe, and a job object that ends the child with the hub.
#include <stdexcept>
#include <thread>
#include <vector>

#include <windows.h>

#include "hub/platform/piped_process.h"
#include "hub/platform/windows/wide_text.h"
#include "hub/platform/windows/win32_error.h"
#include "hub/platform/windows/windows_process_launcher.h"

namespace vopa::platform {

namespace {

struct Handle {
    HANDLE value = nullptr;
    Handle() = default;
    explicit Handle(HANDLE handle) : value(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { reset(); }
    void reset() {
        if (value != nullptr) CloseHandle(value);
        value = nullptr;
    }
    HANDLE release() {
        HANDLE out = value;
        value = nullptr;
        return out;
    }
};

std::runtime_error start_error(const std::string& program) {
    return std::runtime_error(program + ": " + win32_error_text(GetLastError()));
}

class WindowsPipedProcess final : public PipedProcess {
  public:
    WindowsPipedProcess(HANDLE process, HANDLE job, HANDLE output, DWORD pid)
        : process_(process), job_(job), output_(output), pid_(pid) {}

    ~WindowsPipedProcess() override {
        stop(std::chrono::milliseconds(0));
        CloseHandle(output_);
        CloseHandle(process_);
        // Closing the job ends whatever the child started and left behind.
        CloseHandle(job_);
    }

    PipeRead read(std::string& out, std::chrono::milliseconds timeout) override {
        // Anonymous pipes have no waitable read: look at what is waiting, and read only that much.
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (true) {
            DWORD waiting = 0;
            if (!PeekNamedPipe(output_, nullptr, 0, nullptr, &waiting, nullptr)) return PipeRead::ENDED;
            if (waiting > 0) {
                char buffer[4096];
                DWORD got = 0;
                const DWORD want = waiting < sizeof buffer ? waiting : static_cast<DWORD>(sizeof buffer);
                if (!ReadFile(output_, buffer, want, &got, nullptr) || got == 0) return PipeRead::ENDED;
                out.append(buffer, got);
                return PipeRead::DATA;
            }
            if (std::chrono::steady_clock::now() >= deadline) return PipeRead::TIMEOUT;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    bool running() override { return WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }

    void stop(std::chrono::milliseconds grace) override {
        if (!running()) return;
        // A windowless console program has no gentler request to end than termination.
        TerminateProcess(process_, 1);
        const auto ms = grace.count() < 0 ? 0 : grace.count();
        if (WaitForSingleObject(process_, static_cast<DWORD>(ms)) == WAIT_OBJECT_0) return;
        TerminateJobObject(job_, 1);
        WaitForSingleObject(process_, 1000);
    }

    std::uint32_t pid() const override { return pid_; }

  private:
    HANDLE process_;
    HANDLE job_;
    HANDLE output_;
    DWORD pid_;
};

}  // namespace

std::unique_ptr<PipedProcess> start_piped_process(const PipedRequest& request) {
    const std::string program = to_utf8(request.program.wstring());
    if (program.empty()) throw std::runtime_error("no program");
    ProcessRequest line_request;
    line_request.program = request.program;
    line_request.arguments = request.arguments;
    std::wstring line = WindowsProcessLauncher::command_line(line_request);

    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE read_end = nullptr;
    HANDLE write_end = nullptr;
    if (!CreatePipe(&read_end, &write_end, &inheritable, 0)) throw start_error(program);
    Handle output(read_end);
    Handle child_output(write_end);
    if (!SetHandleInformation(output.value, HANDLE_FLAG_INHERIT, 0)) throw start_error(program);
    Handle null_input(CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                                  OPEN_EXISTING, 0, nullptr));
    if (null_input.value == nullptr) throw start_error(program);

    // Only these two handles reach the child, not every inheritable handle the hub holds.
    HANDLE inherited[] = {null_input.value, child_output.value};
    SIZE_T size = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    std::vector<unsigned char> storage(size);
    auto* attributes = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage.data());
    if (!InitializeProcThreadAttributeList(attributes, 1, 0, &size)) throw start_error(program);
    struct AttributeList {
        LPPROC_THREAD_ATTRIBUTE_LIST list;
        ~AttributeList() { DeleteProcThreadAttributeList(list); }
    } attribute_guard{attributes};
    if (!UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, inherited,
                                   sizeof inherited, nullptr, nullptr))
        throw start_error(program);

    Handle job(CreateJobObjectW(nullptr, nullptr));
    if (job.value == nullptr) throw start_error(program);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!SetInformationJobObject(job.value, JobObjectExtendedLimitInformation, &limits, sizeof limits))
        throw start_error(program);

    STARTUPINFOEXW startup{};
    startup.StartupInfo.cb = sizeof(startup);
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES | STARTF_USESHOWWINDOW;
    startup.StartupInfo.wShowWindow = SW_HIDE;
    startup.StartupInfo.hStdInput = null_input.value;
    startup.StartupInfo.hStdOutput = child_output.value;
    startup.StartupInfo.hStdError = child_output.value;
    startup.lpAttributeList = attributes;
    const DWORD flags =
        CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT | EXTENDED_STARTUPINFO_PRESENT | CREATE_SUSPENDED;
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, flags, nullptr, nullptr,
                        &startup.StartupInfo, &info))
        throw start_error(program);
    Handle process(info.hProcess);
    Handle thread(info.hThread);
    // Suspended until it is in the job, so nothing it starts escapes the job.
    if (!AssignProcessToJobObject(job.value, process.value)) {
        const auto error = start_error(program);
        TerminateProcess(process.value, 1);
        throw error;
    }
    ResumeThread(thread.value);
    // The child holds its own copy now: the pipe ends when the child (and all it started) ends.
    child_output.reset();
    return std::make_unique<WindowsPipedProcess>(process.release(), job.release(), output.release(),
                                                 info.dwProcessId);
}

}  // namespace vopa::platform
