// Apps of a Linux desktop: freedesktop ".desktop" entries of the XDG application folders (the user's,
// the system's, Flatpak's and Snap's exports) and of the desktop folder.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "hub/apps/app_rules.h"

namespace vopa::apps {

// The "[Desktop Entry]" group of one file, with values unescaped. Localised names are chosen by the
// given language ("de_DE" tries Name[de_DE], then Name[de], then Name).
struct DesktopEntry {
    std::string type;
    std::string name;
    std::string exec;
    std::string try_exec;
    std::string icon;
    std::vector<std::string> categories;
    std::vector<std::string> only_show_in;
    std::vector<std::string> not_show_in;
    bool no_display = false;
    bool hidden = false;
    bool terminal = false;  // the program runs in a terminal
};

// Nothing when the text is no desktop entry (no group header, binary junk, invalid UTF-8).
std::optional<DesktopEntry> parse_desktop_entry(std::string_view text, std::string_view language = {});

// The words of an Exec value by the desktop-entry quoting rules, with field codes (%f, %U, …) left
// out and "%%" made "%". Nothing when the quoting is broken.
std::optional<std::vector<std::string>> exec_arguments(std::string_view exec);

// The category a desktop entry's Categories list points at; CATEGORY_COUNT - 1 when none fits.
std::size_t category_from_desktop(const std::vector<std::string>& categories);

// Whether an entry is shown in a desktop session whose XDG_CURRENT_DESKTOP is `desktops`.
bool shown_in(const DesktopEntry& entry, const std::vector<std::string>& desktops);

struct DesktopFolders {
    // Application folders, most important first: an entry id met again later is hidden by the first.
    std::vector<std::filesystem::path> applications;
    // The desktop folder: every entry there stands on its own.
    std::filesystem::path desktop;
};

// The folders of this session: $XDG_DATA_HOME and $XDG_DATA_DIRS (with their defaults), Flatpak's user
// and system exports, Snap's, and the desktop folder.
DesktopFolders desktop_folders(const platform::Environment& env, const std::filesystem::path& home,
                               const std::filesystem::path& desktop);

// Finds a program on PATH (or checks an absolute one); "" when it is not there.
using ProgramLookup = std::function<std::string(const std::string& program)>;
ProgramLookup path_lookup(const platform::Environment& env);

// Source "Startmenü": every shown application entry whose program exists.
std::vector<AppRecord> desktop_entry_apps(const RecordContext& context, const DesktopFolders& folders,
                                          const ProgramLookup& lookup);

}  // namespace vopa::apps
