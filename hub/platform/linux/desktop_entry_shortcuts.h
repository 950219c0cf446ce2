// Shortcuts as freedesktop .desktop entries (Type=Application), marked executable and trusted.
#pragma once

#include "hub/platform/shortcuts.h"

namespace vopa::platform {

class DesktopEntryShortcuts final : public Shortcuts {
  public:
    // Written through a temporary sibling and a rename, so a desktop never sees half an entry.
    bool write(const std::filesystem::path& file, const Shortcut& shortcut) override;
    std::optional<Shortcut> read(const std::filesystem::path& file) const override;

    // One argument of an Exec line, quoted by the desktop-entry rules.
    static std::string quote_exec_argument(const std::string& argument);
    // A value written after "Key=": newlines and backslashes escaped.
    static std::string escape_value(const std::string& value);
};

}  // namespace vopa::platform
