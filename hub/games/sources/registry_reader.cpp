// The registry reads the game scanners share: one value, the subkey names, and a value as text.
#include "hub/games/sources/registry_reader.h"

#include <exception>

#include "common/log.h"

namespace vopa::games {

// Turns any std::exception from the registry into an info log and nothing, so scanners need no try
// blocks of their own.
std::optional<platform::RegistryValue> reg_read(const platform::Registry& registry, RegistryRoot root,
                                                const std::string& subkey, const std::string& name,
                                                RegistryView view) {
    try {
        return registry.read(root, subkey, name, view);
    } catch (const std::exception& failure) {
        log::info("games", std::string("registry value not read: ") + failure.what());
        return std::nullopt;
    }
}

// Same as reg_read for listing subkeys: a failure gives an empty list.
std::vector<std::string> reg_subkeys(const platform::Registry& registry, RegistryRoot root,
                                     const std::string& subkey, RegistryView view) {
    try {
        return registry.subkeys(root, subkey, view);
    } catch (const std::exception& failure) {
        log::info("games", std::string("registry keys not listed: ") + failure.what());
        return {};
    }
}

std::string reg_read_text(const platform::Registry& registry, RegistryRoot root, const std::string& subkey,
                          const std::string& name, RegistryView view) {
    auto value = reg_read(registry, root, subkey, name, view);
    if (!value) return {};
    // Only the text alternative of the value is returned; a DWORD or any other type gives "".
    if (const auto* text = std::get_if<std::string>(&*value)) return *text;
    return {};
}

}  // namespace vopa::games
