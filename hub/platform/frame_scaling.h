// Downscaling of 32-bit screen pixels (blue, green, red, unused) into 24-bit frames, averaging the
// source pixels each frame pixel covers, so text stays readable at a third of its size.
#pragma once

#include <cstdint>

#include "hub/platform/screen_capture.h"

namespace vopa::platform {

// `source` holds width x height pixels of 4 bytes, rows `source_stride` bytes apart; the result has
// the given size (at most the source's) in RGB order.
ScreenFrame scale_bgrx_frame(const std::uint8_t* source, int source_stride, int width, int height, int frame_width,
                             int frame_height);

}  // namespace vopa::platform
