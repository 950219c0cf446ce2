// The tunnel address finder and the bounded line cutter.
#include "hub/cloud/tunnel_address.h"

#include <cctype>

#include "common/text.h"

namespace vopa::cloud {

namespace {

bool label_character(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return std::isalnum(byte) != 0 || c == '-';
}

// Characters that would continue a host name or add a port after the domain.
bool host_continues(char c) {
    return label_character(c) || c == '.' || c == ':' || c == '_' || c == '@';
}

}  // namespace

std::optional<std::string> find_tunnel_address(std::string_view line) {
    if (line.size() > MAX_LINE_BYTES) line = line.substr(0, MAX_LINE_BYTES);
    const std::string lower = to_lower_ascii(line);
    constexpr std::string_view SCHEME = "https://";
    const std::string suffix = "." + std::string(TUNNEL_DOMAIN);
    std::size_t at = lower.find(SCHEME);
    while (at != std::string::npos) {
        const std::size_t label_start = at + SCHEME.size();
        std::size_t label_end = label_start;
        while (label_end < lower.size() && label_character(lower[label_end]))
            ++label_end;
        const std::size_t label_length = label_end - label_start;
        const std::size_t host_end = label_end + suffix.size();
        if (label_length >= 1 && label_length <= 63 && lower.compare(label_end, suffix.size(), suffix) == 0 &&
            (host_end == lower.size() || !host_continues(lower[host_end]))) {
            return std::string(line.substr(at, host_end - at));
        }
        at = lower.find(SCHEME, at + 1);
    }
    return std::nullopt;
}

std::vector<std::string> LineCutter::add(std::string_view bytes) {
    std::vector<std::string> lines;
    for (char c : bytes) {
        if (c == '\n') {
            if (!pending_.empty() && pending_.back() == '\r') pending_.pop_back();
            if (!dropping_) lines.push_back(std::move(pending_));
            pending_.clear();
            dropping_ = false;
            continue;
        }
        if (dropping_) continue;
        pending_.push_back(c);
        if (pending_.size() >= MAX_LINE_BYTES) {
            lines.push_back(std::move(pending_));
            pending_.clear();
            dropping_ = true;
        }
    }
    return lines;
}

}  // namespace vopa::cloud
