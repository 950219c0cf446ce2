// The registry reads the game scanners share: one value, the subkey names, and a value as text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hub/platform/registry.h"

namespace vopa::games {

using platform::RegistryRoot;
using platform::RegistryView;

// The value in its registry type (text unexpanded, DWORD as a number), or nothing on any failure.
std::optional<platform::RegistryValue> reg_read(const platform::Registry& registry, RegistryRoot root,
                                                const std::string& subkey, const std::string& name,
                                                RegistryView view = RegistryView::Default);
// The subkey names; empty when the key cannot be opened.
std::vector<std::string> reg_subkeys(const platform::Registry& registry, RegistryRoot root,
                                     const std::string& subkey, RegistryView view = RegistryView::Default);
// A text value; "" when it is missing or of another type (a number where a path belongs is no path).
std::string reg_read_text(const platform::Registry& registry, RegistryRoot root, const std::string& subkey,
                          const std::string& name, RegistryView view = RegistryView::Default);

}  // namespace vopa::games
