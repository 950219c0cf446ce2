// Desktop and start-menu shortcuts as .lnk files through the shell's IShellLinkW object.
#pragma once

#include "hub/platform/shortcuts.h"

namespace vopa::platform {

class ShellLinkShortcuts final : public Shortcuts {
  public:
    bool write(const std::filesystem::path& file, const Shortcut& shortcut) override;
    std::optional<Shortcut> read(const std::filesystem::path& file) const override;
};

}  // namespace vopa::platform
