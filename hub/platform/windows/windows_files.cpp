// Crash-safe file replacement with Win32 calls: write, FlushFileBuffers, MoveFileExW with write-through.
#include <system_error>

#include <windows.h>

#include "hub/platform/files.h"

namespace vopa::platform {

namespace {

[[noreturn]] void fail(DWORD code, const char* what) {
    throw std::system_error(static_cast<int>(code), std::system_category(), what);
}

struct FileHandle {
    HANDLE handle;
    ~FileHandle() {
        if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    }
};

}  // namespace

void replace_file_atomically(const std::filesystem::path& target, const std::filesystem::path& temp,
                             std::string_view content) {
    {
        FileHandle file{CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr)};
        if (file.handle == INVALID_HANDLE_VALUE) fail(GetLastError(), "CreateFileW");
        const char* data = content.data();
        std::size_t left = content.size();
        while (left > 0) {
            const DWORD chunk = left > 0x40000000 ? 0x40000000 : static_cast<DWORD>(left);
            DWORD written = 0;
            if (!WriteFile(file.handle, data, chunk, &written, nullptr)) fail(GetLastError(), "WriteFile");
            if (written == 0) fail(ERROR_WRITE_FAULT, "WriteFile");
            data += written;
            left -= written;
        }
        if (!FlushFileBuffers(file.handle)) fail(GetLastError(), "FlushFileBuffers");
        const HANDLE handle = file.handle;
        file.handle = INVALID_HANDLE_VALUE;
        if (!CloseHandle(handle)) fail(GetLastError(), "CloseHandle");
    }
    if (!MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        fail(GetLastError(), "MoveFileExW");
    }
}

void move_file_over(const std::filesystem::path& source, const std::filesystem::path& target) {
    {
        FileHandle file{CreateFileW(source.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr)};
        if (file.handle == INVALID_HANDLE_VALUE) fail(GetLastError(), "CreateFileW");
        if (!FlushFileBuffers(file.handle)) fail(GetLastError(), "FlushFileBuffers");
    }
    if (!MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        fail(GetLastError(), "MoveFileExW");
    }
}

bool is_program_file(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

void allow_running(const std::filesystem::path&, std::error_code& error) {
    error.clear();
}

}  // namespace vopa::platform
