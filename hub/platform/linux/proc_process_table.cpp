// Process snapshots from /proc.
#include "hub/platform/linux/proc_process_table.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <string_view>
#include <thread>
#include <algorithm>
#include <cctype>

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

// The leading fields of "/proc/<pid>/stat" after the command name: "pid (comm) state ppid ...". The
// command name may hold blanks and parentheses, so the fields are read after the last ")".
struct StatFields {
    static constexpr std::size_t STATE = 0, PARENT = 1, START_TIME = 19;
    std::array<char, 512> buffer{};
    std::array<std::string_view, START_TIME + 1> fields{};
    std::size_t count = 0;

    bool read(int dir_fd, const char* stat_file) {
        const ssize_t size = read_small(dir_fd, stat_file, buffer);
        if (size <= 0) return false;
        const std::string_view stat(buffer.data(), static_cast<std::size_t>(size));
        const auto close = stat.rfind(')');
        if (close == std::string_view::npos) return false;
        std::string_view rest = stat.substr(close + 1);
        while (count < fields.size()) {
            const auto start = rest.find_first_not_of(' ');
            if (start == std::string_view::npos) break;
            rest.remove_prefix(start);
            const auto end = rest.find(' ');
            fields[count++] = rest.substr(0, end);
            if (end == std::string_view::npos) break;
            rest.remove_prefix(end);
        }
        return true;
    }
    template <typename Number>
    Number number(std::size_t field) const {
        Number value = 0;
        if (field < count)
            std::from_chars(fields[field].data(), fields[field].data() + fields[field].size(), value);
        return value;
    }
};

std::uint32_t parent_pid(int dir_fd, const char* stat_file) {
    StatFields stat;
    return stat.read(dir_fd, stat_file) ? stat.number<std::uint32_t>(StatFields::PARENT) : 0;
}

// Full path of the executable; empty when it cannot be read.
std::string exe_path(int dir_fd, const char* exe_link) {
    std::array<char, 4096> target{};
    const ssize_t size = ::readlinkat(dir_fd, exe_link, target.data(), target.size());
    if (size <= 0) return {};
    std::string_view path(target.data(), static_cast<std::size_t>(size));
    // A running program whose file was replaced or removed reads "<path> (deleted)".
    constexpr std::string_view deleted = " (deleted)";
    if (path.size() > deleted.size() && path.substr(path.size() - deleted.size()) == deleted) {
        path.remove_suffix(deleted.size());
    }
    return std::string(path);
}

// One variable of a process's environment ("" when it is not set or cannot be read).
std::string environment_value(int dir_fd, const std::string& environ_file, std::string_view name) {
    std::array<char, 65536> buffer{};
    const ssize_t size = read_small(dir_fd, environ_file.c_str(), buffer);
    if (size <= 0) return {};
    std::string_view rest(buffer.data(), static_cast<std::size_t>(size));
    while (!rest.empty()) {
        const auto end = rest.find('\0');
        const std::string_view entry = rest.substr(0, end);
        if (entry.size() > name.size() && entry.starts_with(name) && entry[name.size()] == '=')
            return std::string(entry.substr(name.size() + 1));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return {};
}

// The Wine prefix a loader process runs in: WINEPREFIX, Proton's compatibility folder, or ~/.wine.
std::filesystem::path wine_prefix(int dir_fd, const std::string& environ_file) {
    if (std::string prefix = environment_value(dir_fd, environ_file, "WINEPREFIX"); !prefix.empty())
        return prefix;
    if (std::string compat = environment_value(dir_fd, environ_file, "STEAM_COMPAT_DATA_PATH"); !compat.empty())
        return std::filesystem::path(compat) / "pfx";
    if (std::string home = environment_value(dir_fd, environ_file, "HOME"); !home.empty())
        return std::filesystem::path(home) / ".wine";
    return {};
}

// The program a Wine/Proton loader runs: its first argument, skipping loader names that may still
// stand in front of it while the loader starts.
std::string loaded_program(int dir_fd, const char* cmdline_file) {
    std::array<char, 8192> buffer{};
    const ssize_t size = read_small(dir_fd, cmdline_file, buffer);
    if (size <= 0) return {};
    std::string_view args(buffer.data(), static_cast<std::size_t>(size));
    while (!args.empty()) {
        const auto end = args.find('\0');
        const std::string_view arg = args.substr(0, end);
        const std::string name = file_name_of(arg);
        if (!name.empty() && !is_wine_loader(name)) return std::string(arg);
        if (end == std::string_view::npos) break;
        args.remove_prefix(end + 1);
    }
    return {};
}

}  // namespace

std::string unix_path_of_wine_program(const std::string& program, const std::filesystem::path& prefix) {
    if (program.starts_with("/")) return program;  // Proton often passes the Unix path itself
    const bool drive = program.size() > 3 && std::isalpha(static_cast<unsigned char>(program[0])) &&
                       program[1] == ':' && (program[2] == '\\' || program[2] == '/');
    if (!drive) return {};  // a bare or relative name: where it lies is not known
    std::string rest = program.substr(3);
    std::replace(rest.begin(), rest.end(), '\\', '/');
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(program[0])));
    if (letter == 'z') return "/" + rest;  // Wine's default mapping of the Unix root
    if (prefix.empty()) return {};
    std::error_code error;
    const auto device = prefix / "dosdevices" / (std::string(1, letter) + ":");
    const auto root = std::filesystem::canonical(device, error);
    if (error) return {};
    return (root / rest).string();
}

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

std::optional<std::uint64_t> ProcProcessTable::start_time(std::uint32_t pid) const {
    Fd root(::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    StatFields stat;
    if (root.get() < 0 || !stat.read(root.get(), (std::to_string(pid) + "/stat").c_str()))
        return std::nullopt;
    // An ended process waiting to be reaped ("Z") or being torn down ("X") no longer runs.
    if (stat.count <= StatFields::START_TIME || stat.fields[StatFields::STATE] == "Z" ||
        stat.fields[StatFields::STATE] == "X")
        return std::nullopt;
    return stat.number<std::uint64_t>(StatFields::START_TIME);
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
        std::string exe = exe_path(root_fd, (base + "exe").c_str());
        if (!exe.empty()) {
            std::string name = file_name_of(exe);
            const bool loader = is_wine_loader(name);
            info.image_names.push_back(std::move(name));
            info.image_paths.push_back(std::move(exe));
            if (loader) {
                // Rare, so reading the loader's command line and environment costs little.
                std::string program = loaded_program(root_fd, (base + "cmdline").c_str());
                if (!program.empty()) {
                    info.image_names.push_back(file_name_of(program));
                    info.image_paths.push_back(unix_path_of_wine_program(program, wine_prefix(root_fd, base + "environ")));
                }
            }
        }
        processes.push_back(std::move(info));
    }
    ::closedir(dir);
    return processes;
}

EndResult ProcProcessTable::end_program(const ProgramMatch& program) {
    const auto self = static_cast<std::uint32_t>(::getpid());
    const std::vector<std::uint32_t> doomed = processes_to_end(snapshot(), program, self);
    EndResult result;
    result.matched = static_cast<int>(doomed.size());
    for (std::uint32_t pid : doomed)
        ::kill(static_cast<pid_t>(pid), SIGKILL);
    result.survived = wait_until_gone(doomed, END_WAIT);
    return result;
}

int ProcProcessTable::wait_until_gone(const std::vector<std::uint32_t>& pids, std::chrono::milliseconds wait) const {
    // An ended process whose parent has not reaped it yet has no executable any more.
    const auto alive = [&] {
        int count = 0;
        for (std::uint32_t pid : pids) {
            std::array<char, 16> target{};
            const std::string link = (root_ / std::to_string(pid) / "exe").string();
            if (::readlink(link.c_str(), target.data(), target.size()) > 0) ++count;
        }
        return count;
    };
    const auto deadline = std::chrono::steady_clock::now() + wait;
    int left = alive();
    while (left > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        left = alive();
    }
    return left;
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
