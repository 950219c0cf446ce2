// Cuts one module's segment out of the icon container and decodes its payload to text.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vopa {

class ContainerError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::string_view SEGMENT_BEGIN_PREFIX = "VOPA_EXT_BEGIN_";
inline constexpr std::string_view SEGMENT_END_PREFIX = "VOPA_EXT_END_";

// How a segment's payload is closed.
enum class SegmentRule {
    // payload, line feed, end marker
    plain,
    // payload, line feed, a run of NUL bytes, end marker: the end marker is found without a preceding
    // line feed, NUL bytes are dropped and white space is trimmed from both ends of the payload
    nul_padded,
};

// The base85 payload of the segment tagged `tag` (the first begin marker for it, the first end marker
// after that), ready to decode. Throws ContainerError when a marker is missing.
std::string find_segment_payload(std::string_view container, std::string_view tag, SegmentRule rule);

// Base85, then zlib, then UTF-8. Throws Base85Error, ZlibError, or ContainerError for text that is
// not UTF-8.
std::string decode_module_text(std::string_view payload);

// find_segment_payload followed by decode_module_text.
std::string read_module_text(std::string_view container, std::string_view tag, SegmentRule rule);

}  // namespace vopa
