// Crash-safe file replacement with POSIX calls: write, fsync, rename, fsync of the folder.
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "hub/platform/files.h"

namespace vopa::platform {

namespace {

[[noreturn]] void fail(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

void replace_file_atomically(const std::filesystem::path& target, const std::filesystem::path& temp,
                             std::string_view content) {
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) fail("open");
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int saved = errno;
            ::close(fd);
            errno = saved;
            fail("write");
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        int saved = errno;
        ::close(fd);
        errno = saved;
        fail("fsync");
    }
    if (::close(fd) != 0) fail("close");
    if (::rename(temp.c_str(), target.c_str()) != 0) fail("rename");
    // Make the rename itself durable; a failure here no longer endangers the content.
    std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    if (int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

void move_file_over(const std::filesystem::path& source, const std::filesystem::path& target) {
    int fd = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail("open");
    if (::fsync(fd) != 0) {
        int saved = errno;
        ::close(fd);
        errno = saved;
        fail("fsync");
    }
    ::close(fd);
    if (::rename(source.c_str(), target.c_str()) != 0) fail("rename");
    std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    if (int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

bool is_program_file(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) && ::access(file.c_str(), X_OK) == 0;
}

void allow_running(const std::filesystem::path& file, std::error_code& error) {
    namespace fs = std::filesystem;
    fs::permissions(file,
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec,
                    error);
}

}  // namespace vopa::platform
