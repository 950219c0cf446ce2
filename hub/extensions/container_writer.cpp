// Writing the icon container.
#include "hub/extensions/container_writer.h"

#include "hub/extensions/base85.h"
#include "hub/extensions/zlib_stream.h"

namespace vopa {

std::vector<SegmentSource> unit_segments(std::span<const ExtensionUnit> units, std::size_t nul_run) {
    std::vector<SegmentSource> segments;
    for (const ExtensionUnit& unit : units) {
        // The segment's text is the unit's name; plain units get a run of 0.
        segments.push_back({std::string(unit.tag), std::string(unit.name), unit.rule,
                            unit.rule == SegmentRule::nul_padded ? nul_run : 0});
    }
    return segments;
}

std::string encode_module_text(std::string_view text) {
    return base85_encode(zlib_deflate(text, 9));
}

std::string write_segment(const SegmentSource& segment) {
    std::string out;
    out += SEGMENT_BEGIN_PREFIX;
    out += segment.tag;
    out += '\n';
    out += encode_module_text(segment.text);
    out += '\n';
    // Plain segments put the end marker right after the line feed, which is what the reader
    // searches for.
    if (segment.rule == SegmentRule::nul_padded) out.append(segment.nul_run, '\0');
    out += SEGMENT_END_PREFIX;
    out += segment.tag;
    return out;
}

std::string write_container(std::string_view image, const std::vector<SegmentSource>& segments) {
    std::string out(image);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // Line feeds only between segments, plus one tail after the last; with no segments the
        // image is returned unchanged.
        if (i > 0) out += '\n';
        out += write_segment(segments[i]);
    }
    if (!segments.empty()) out += '\n';
    return out;
}

}  // namespace vopa
