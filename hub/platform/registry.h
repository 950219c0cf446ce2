// Read-only access to the Windows registry, with the 32/64-bit views. Other systems have no registry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "hub/platform/bytes.h"

namespace vopa::platform {

enum class RegistryRoot { CurrentUser, LocalMachine, ClassesRoot };
// Default: the caller's own view; Registry64/Registry32: KEY_WOW64_64KEY / KEY_WOW64_32KEY.
enum class RegistryView { Default, Registry64, Registry32 };

// REG_SZ and REG_EXPAND_SZ arrive as text (UTF-8), REG_DWORD/REG_QWORD as numbers, REG_MULTI_SZ as a list.
using RegistryValue = std::variant<std::string, std::uint64_t, std::vector<std::string>, Bytes>;

class Registry {
  public:
    virtual ~Registry() = default;
    // Nothing when the key or the value does not exist or cannot be read. An empty name reads the
    // key's default value.
    virtual std::optional<RegistryValue> read(RegistryRoot root, const std::string& key,
                                              const std::string& name,
                                              RegistryView view = RegistryView::Default) const = 0;
    // Names of the direct sub-keys; empty when the key does not exist.
    virtual std::vector<std::string> subkeys(RegistryRoot root, const std::string& key,
                                             RegistryView view = RegistryView::Default) const = 0;
};

}  // namespace vopa::platform
