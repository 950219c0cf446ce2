// The names of trusted phones: what a phone's user agent says about it ("Pixel 8 · Chrome",
// "iPhone · Safari") and the cleaning every name goes through, whether it came from a phone or was
// typed on the PC.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "hub/pairing/trusted_devices.h"

namespace vopa::pairing {

// The device and browser a User-Agent header names; "Handy" when it names neither.
std::string device_name_from_user_agent(std::string_view user_agent);

// `text` as a device name: control characters and invalid UTF-8 dropped, runs of white space made one
// space, trimmed, at most `limit` characters. May be empty.
std::string clean_device_name(std::string_view text, std::size_t limit = DEVICE_NAME_LIMIT);

}  // namespace vopa::pairing
