// Reading module segments from the icon container.
#include "hub/extensions/container_reader.h"

#include <algorithm>

#include "common/text.h"
#include "hub/extensions/base85.h"
#include "hub/extensions/zlib_stream.h"

namespace vopa {

std::string find_segment_payload(std::string_view container, std::string_view tag, SegmentRule rule) {
    // The line feed belongs to the begin marker, so the payload starts on the following line.
    const std::string begin = std::string(SEGMENT_BEGIN_PREFIX) + std::string(tag) + "\n";
    const std::size_t begin_at = container.find(begin);
    if (begin_at == std::string_view::npos) throw ContainerError("begin marker missing");
    const std::size_t payload_at = begin_at + begin.size();

    // For plain segments the line feed before the end marker is part of the searched marker and
    // stays out of the payload; nul_padded segments drop it by trimming below.
    const std::string end =
        (rule == SegmentRule::plain ? "\n" : "") + std::string(SEGMENT_END_PREFIX) + std::string(tag);
    // The search starts at the payload, so the first end marker after the begin marker counts.
    const std::size_t end_at = container.find(end, payload_at);
    if (end_at == std::string_view::npos) throw ContainerError("end marker missing");

    std::string payload(container.substr(payload_at, end_at - payload_at));
    // The NUL run is removed first, so trimming can reach the line feed in front of it.
    if (rule == SegmentRule::nul_padded) {
        std::erase(payload, '\0');
        payload = std::string(trim(payload));
    }
    return payload;
}

std::string decode_module_text(std::string_view payload) {
    // Base85 first, then zlib; each step's error reaches the caller.
    std::string text = zlib_inflate(base85_decode(payload));
    if (!is_valid_utf8(text)) throw ContainerError("module text is not UTF-8");
    return text;
}

std::string read_module_text(std::string_view container, std::string_view tag, SegmentRule rule) {
    return decode_module_text(find_segment_payload(container, tag, rule));
}

}  // namespace vopa
