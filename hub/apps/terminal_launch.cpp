// Terminal programs inside the user's terminal emulator.
#include "hub/apps/terminal_launch.h"

#include <filesystem>
#include <string_view>

#include "hub/apps/app_record.h"
#include "hub/foundation/paths.h"

namespace vopa::apps {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view DEFAULT_PATH = "/usr/local/bin:/usr/bin:/bin";
// Debian's alternative for the user's chosen emulator; its policy requires "-e program args…".
constexpr std::string_view DEBIAN_ALTERNATIVE = "x-terminal-emulator";
// Looked for in this order when neither of the above is there.
constexpr std::string_view COMMON_EMULATORS[] = {"gnome-terminal", "konsole", "xfce4-terminal",
                                                 "alacritty",      "kitty",   "xterm"};

bool is_executable(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (error || !fs::is_regular_file(status)) return false;
    constexpr fs::perms ANY_EXEC = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    return (status.permissions() & ANY_EXEC) != fs::perms::none;
}

// The executable file a program name stands for: a path as it is, a bare name looked up on PATH.
std::optional<std::string> find_program(std::string_view name, std::string_view path) {
    if (name.empty()) return std::nullopt;
    if (name.find('/') != std::string_view::npos) {
        if (is_executable(fs::path(name))) return std::string(name);
        return std::nullopt;
    }
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t cut = path.find(':', start);
        const std::string_view folder =
            path.substr(start, cut == std::string_view::npos ? path.npos : cut - start);
        if (!folder.empty()) {
            const fs::path candidate = fs::path(folder) / name;
            if (is_executable(candidate)) return candidate.string();
        }
        if (cut == std::string_view::npos) break;
        start = cut + 1;
    }
    return std::nullopt;
}

// How each emulator takes the program to run and its arguments. Those that take one command string
// after "-e" are given the form that takes the rest of the line word by word.
std::vector<std::string> run_words_of(const std::string& program) {
    const std::string name = file_name_of(program);
    if (name == "gnome-terminal") return {"--"};
    if (name == "xfce4-terminal" || name == "mate-terminal" || name == "terminator") return {"-x"};
    if (name == "kitty" || name == "foot") return {};
    if (name == "wezterm") return {"start", "--"};
    return {"-e"};  // xterm's convention, which x-terminal-emulator, konsole and most others follow
}

}  // namespace

std::optional<TerminalEmulator> find_terminal(const platform::Environment& env) {
    const std::optional<std::string> path_value = env.get("PATH");
    const std::string_view path = path_value ? std::string_view(*path_value) : DEFAULT_PATH;
    std::vector<std::string> wanted;
    if (const auto chosen = env.get("TERMINAL"); chosen && !chosen->empty()) wanted.push_back(*chosen);
    wanted.emplace_back(DEBIAN_ALTERNATIVE);
    wanted.insert(wanted.end(), std::begin(COMMON_EMULATORS), std::end(COMMON_EMULATORS));
    for (const std::string& name : wanted) {
        if (std::optional<std::string> program = find_program(name, path))
            return TerminalEmulator{*program, run_words_of(*program)};
    }
    return std::nullopt;
}

platform::ProcessRequest in_terminal(const TerminalEmulator& terminal,
                                     const platform::ProcessRequest& inner) {
    platform::ProcessRequest request = inner;
    request.program = path_from_utf8(terminal.program);
    request.arguments = terminal.run_words;
    request.arguments.push_back(path_to_utf8(inner.program));
    request.arguments.insert(request.arguments.end(), inner.arguments.begin(), inner.arguments.end());
    // One more word of its own here, as on every system but Windows.
    if (!inner.verbatim_arguments.empty()) request.arguments.push_back(inner.verbatim_arguments);
    request.verbatim_arguments.clear();
    return request;
}

}  // namespace vopa::apps
