// Process snapshots from /proc.
#include "hub/platform/linux/proc_process_table.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include "common/text.h"
#include "hub/platform/process_tree.h"

namespace vopa::platform {

namespace {

class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

// Reads up to `buffer.size()` bytes of a small /proc file relative to `dir_fd`; -1 on failure.
template <std::size_t N>
ssize_t read_small(int dir_fd, const char* name, std::array<char, N>& buffer) {
    Fd fd(::openat(dir_fd, name, O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return -1;
    ssize_t total = 0;
    while (total < static_cast<ssize_t>(N)) {
        const ssize_t got = ::read(fd.get(), buffer.data() + total, N - static_cast<std::size_t>(total));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        total += got;
    }
    return total;
}

bool parse_pid(const char* text, std::uint32_t& pid) {
    const char* end = text + std::strlen(text);
    if (text == end) return false;
    auto [ptr, ec] = std::from_chars(text, end, pid);
    return ec == std::errc() && ptr == end;
}

// The parent pid from "/proc/<pid>/stat": "pid (comm) state ppid ..."; the command name may hold
// blanks and parentheses, so the fields are read after the last ")".
std::uint32_t parent_pid(int dir_fd, const char* stat_file) {
    std::array<char, 512> buffer{};
    const ssize_t size = read_small(dir_fd, stat_file, buffer);
    if (size <= 0) return 0;
    std::string_view stat(buffer.data(), static_cast<std::size_t>(size));
    const auto close = stat.rfind(')');
    if (close == std::string_view::npos || close + 4 >= stat.size()) return 0;
    std::string_view rest = stat.substr(close + 2);  // "S ppid ..."
    const auto blank = rest.find(' ');
    if (blank == std::string_view::npos) return 0;
    rest.remove_prefix(blank + 1);
    std::uint32_t ppid = 0;
    std::from_chars(rest.data(), rest.data() + rest.size(), ppid);
    return ppid;
}

// File name of the executable; empty when it cannot be read.
std::string exe_name(int dir_fd, const char* exe_link) {
    std::array<char, 4096> target{};
    const ssize_t size = ::readlinkat(dir_fd, exe_link, target.data(), target.size());
    if (size <= 0) return {};
    std::string_view path(target.data(), static_cast<std::size_t>(size));
    // A running program whose file was replaced or removed reads "<path> (deleted)".
    constexpr std::string_view deleted = " (deleted)";
    if (path.size() > deleted.size() && path.substr(path.size() - deleted.size()) == deleted) {
        path.remove_suffix(deleted.size());
    }
    return file_name_of(path);
}

// The file name of the program a Wine/Proton loader runs: its first argument, skipping loader
// names that may still stand in front of it while the loader starts.
std::string loaded_program_name(int dir_fd, const char* cmdline_file) {
    std::array<char, 8192> buffer{};
    const ssize_t size = read_small(dir_fd, cmdline_file, buffer);
    if (size <= 0) return {};
    std::string_view args(buffer.data(), static_cast<std::size_t>(size));
    while (!args.empty()) {
        const auto end = args.find('\0');
        const std::string_view arg = args.substr(0, end);
        const std::string name = file_name_of(arg);
        if (!name.empty() && !is_wine_loader(name)) return name;
        if (end == std::string_view::npos) break;
        args.remove_prefix(end + 1);
    }
    return {};
}

}  // namespace

bool is_wine_loader(const std::string& file_name) {
    const std::string name = to_lower_ascii(file_name);
    return name == "wine" || name == "wine64" || name == "wine-preloader" || name == "wine64-preloader" ||
           name == "wineloader";
}

ProcProcessTable::ProcProcessTable(std::filesystem::path proc_root) : root_(std::move(proc_root)) {}

std::vector<ProcessInfo> ProcProcessTable::snapshot() const {
    return collect(true);
}

std::vector<ProcessInfo> ProcProcessTable::image_snapshot() const {
    return collect(false);
}

std::vector<ProcessInfo> ProcProcessTable::collect(bool with_parents) const {
    std::vector<ProcessInfo> processes;
    DIR* dir = ::opendir(root_.c_str());
    if (dir == nullptr) return processes;
    const int root_fd = ::dirfd(dir);
    while (dirent* entry = ::readdir(dir)) {
        ProcessInfo info;
        if (!parse_pid(entry->d_name, info.pid)) continue;
        // Files are opened relative to /proc ("<pid>/exe"): no descriptor per process directory.
        const std::string base = std::string(entry->d_name) + "/";
        if (with_parents) info.parent_pid = parent_pid(root_fd, (base + "stat").c_str());
        std::string exe = exe_name(root_fd, (base + "exe").c_str());
        if (!exe.empty()) {
            if (is_wine_loader(exe)) {
                std::string program = loaded_program_name(root_fd, (base + "cmdline").c_str());
                if (!program.empty()) info.image_names.push_back(std::move(program));
            }
            info.image_names.insert(info.image_names.begin(), std::move(exe));
        }
        processes.push_back(std::move(info));
    }
    ::closedir(dir);
    return processes;
}

int ProcProcessTable::kill_image(const std::string& image_name) {
    if (image_name.empty()) return 0;
    const auto self = static_cast<std::uint32_t>(::getpid());
    int asked = 0;
    for (std::uint32_t pid : processes_to_end(snapshot(), image_name, self)) {
        if (::kill(static_cast<pid_t>(pid), SIGKILL) == 0) ++asked;
    }
    return asked;
}

}  // namespace vopa::platform
