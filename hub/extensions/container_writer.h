// Builds the icon container: an image followed by the module segments, for the build-time icon tool
// and for tests.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hub/extensions/container_reader.h"
#include "hub/extensions/extension_unit.h"

namespace vopa {

struct SegmentSource {
    std::string tag;
    std::string text;  // the module text, UTF-8
    SegmentRule rule = SegmentRule::plain;
    std::size_t nul_run = 0;  // NUL bytes before the end marker of a nul_padded segment
};

// NUL bytes that the shipped container puts before the end marker of a nul_padded segment.
inline constexpr std::size_t SHIPPED_NUL_RUN = 341;

// One segment per unit, in the given order, each carrying the unit's name.
std::vector<SegmentSource> unit_segments(std::span<const ExtensionUnit> units,
                                         std::size_t nul_run = SHIPPED_NUL_RUN);

// zlib at maximum compression, then base85: the payload line of a segment.
std::string encode_module_text(std::string_view text);

// One segment: begin marker, payload line, end marker (no separator around it).
std::string write_segment(const SegmentSource& segment);

// `image` followed by the segments in the given order, one line feed between two segments and one
// line feed as the tail.
std::string write_container(std::string_view image, const std::vector<SegmentSource>& segments);

}  // namespace vopa
