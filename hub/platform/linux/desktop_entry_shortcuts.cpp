// Shortcuts as freedesktop .desktop entries (Type=Application), marked executable and trusted.
#include "hub/platform/linux/desktop_entry_shortcuts.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "common/log.h"
#include "hub/platform/files.h"

extern char** environ;

namespace vopa::platform {

namespace {

std::string unescape_value(const std::string& value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            out.push_back(value[i]);
            continue;
        }
        const char next = value[++i];
        out.push_back(next == 'n'   ? '\n'
                      : next == 't' ? '\t'
                      : next == 's' ? ' '
                      : next == 'r' ? '\r'
                                    : next);
    }
    return out;
}

// The first word of an Exec line after the desktop-entry quoting rules (the program), and the rest.
std::pair<std::string, std::string> split_exec(const std::string& exec) {
    std::string program;
    std::size_t i = 0;
    if (!exec.empty() && exec[0] == '"') {
        for (i = 1; i < exec.size() && exec[i] != '"'; ++i) {
            if (exec[i] == '\\' && i + 1 < exec.size())
                ++i;
            else if (exec[i] == '%' && i + 1 < exec.size() && exec[i + 1] == '%')
                ++i;
            program.push_back(exec[i]);
        }
        ++i;
    } else {
        for (; i < exec.size() && exec[i] != ' '; ++i)
            program.push_back(exec[i]);
    }
    while (i < exec.size() && exec[i] == ' ')
        ++i;
    return {program, exec.substr(i)};
}

// GNOME's desktop shows an entry as a launcher only once it is marked trusted in the file's metadata.
// Best effort: without a session bus there is no metadata store to ask.
void mark_trusted(const std::filesystem::path& file) {
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (bus == nullptr || *bus == '\0') return;
    std::string path = file.string();
    std::string args[] = {"gio", "set", "-t", "string", path, "metadata::trusted", "true"};
    char* argv[] = {args[0].data(), args[1].data(), args[2].data(), args[3].data(),
                    args[4].data(), args[5].data(), args[6].data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "gio", &actions, nullptr, argv, environ) == 0) waitpid(pid, nullptr, 0);
    posix_spawn_file_actions_destroy(&actions);
}

}  // namespace

std::string DesktopEntryShortcuts::escape_value(const std::string& value) {
    std::string out;
    for (char c : value) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out.push_back(c);
    }
    return out;
}

std::string DesktopEntryShortcuts::quote_exec_argument(const std::string& argument) {
    // Reserved characters need the argument quoted; inside quotes ", `, $ and \ take a backslash, and a
    // literal % is written %% (field codes). The whole line is then escaped once more as a value.
    std::string out = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') out.push_back('\\');
        if (c == '%') out.push_back('%');
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

bool DesktopEntryShortcuts::write(const std::filesystem::path& file, const Shortcut& shortcut) {
    std::string exec = quote_exec_argument(shortcut.target.string());
    if (!shortcut.arguments.empty()) exec += " " + shortcut.arguments;
    std::ostringstream entry;
    entry << "[Desktop Entry]\n"
          << "Type=Application\n"
          << "Version=1.0\n"
          << "Name=" << escape_value(shortcut.description) << "\n"
          << "Comment=" << escape_value(shortcut.description) << "\n"
          << "Exec=" << escape_value(exec) << "\n"
          << "Path=" << escape_value(shortcut.working_dir.string()) << "\n";
    if (!shortcut.icon.empty()) entry << "Icon=" << escape_value(shortcut.icon.string()) << "\n";
    entry << "Terminal=false\n"
          << "Categories=Game;\n";
    try {
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::path temp = file;
        temp += ".tmp";
        replace_file_atomically(file, temp, entry.str());
        // Desktops start an entry from the desktop folder only when it is executable.
        if (chmod(file.c_str(), 0755) != 0) return false;
    } catch (...) {
        log::warning("shortcuts", "desktop entry not written: " + log::current_exception_text());
        return false;
    }
    mark_trusted(file);
    return true;
}

std::optional<Shortcut> DesktopEntryShortcuts::read(const std::filesystem::path& file) const {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    Shortcut shortcut;
    bool in_entry = false;
    bool has_exec = false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '[') {
            in_entry = line == "[Desktop Entry]";
            continue;
        }
        const auto eq = line.find('=');
        if (!in_entry || eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq);
        const std::string value = unescape_value(line.substr(eq + 1));
        if (key == "Exec") {
            auto [program, rest] = split_exec(value);
            shortcut.target = program;
            shortcut.arguments = rest;
            has_exec = true;
        } else if (key == "Path") {
            shortcut.working_dir = value;
        } else if (key == "Icon") {
            shortcut.icon = value;
        } else if (key == "Name") {
            shortcut.description = value;
        }
    }
    if (!has_exec) return std::nullopt;
    return shortcut;
}

}  // namespace vopa::platform
