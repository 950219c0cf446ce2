// Finding the tunnel's public address in the tool's output, and cutting that output into bounded lines.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vopa::cloud {

// The quick-tunnel service's domain; the address's host is one label under it.
inline constexpr std::string_view TUNNEL_DOMAIN = "trycloudflare.com";
// Longer lines are cut here: the tool's output is not trusted to be small.
inline constexpr std::size_t MAX_LINE_BYTES = 4096;

// The first "https://<label>.trycloudflare.com" in `line` (letter case ignored), without a path or a
// trailing "/"; the label is 1 to 63 letters, digits and hyphens, and the host must end there (no
// further name parts or port). Nothing when the line holds no such address.
std::optional<std::string> find_tunnel_address(std::string_view line);

// Collects output bytes and hands out complete lines (without their line break). A line longer than
// MAX_LINE_BYTES is handed out cut at that length, and the rest of it up to the next line break dropped.
class LineCutter {
  public:
    // Adds bytes; answers the lines they completed.
    std::vector<std::string> add(std::string_view bytes);

  private:
    std::string pending_;
    bool dropping_ = false;
};

}  // namespace vopa::cloud
