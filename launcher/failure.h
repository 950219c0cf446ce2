// The launcher's error value: the full text of a failure with its wrapping prefixes, or nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace vopa::launcher {

using Failure = std::optional<std::string>;

// "prefix" + the cause's text.
inline Failure wrap(std::string_view prefix, const std::string& cause) {
    return std::string(prefix) + cause;
}

// The system's message of an error code (the operating system's own words).
inline std::string error_text(const std::error_code& error) {
    return error.message();
}

}  // namespace vopa::launcher
