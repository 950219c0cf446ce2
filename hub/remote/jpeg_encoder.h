// Screen frames as baseline JPEG files through TurboJPEG (4:2:0, fast DCT) at a chosen quality.
// Builds without libjpeg-turbo (the Windows cross build) keep the class, but jpeg_available() is false
// and encode() throws: the live stream then sends PNG.
#pragma once

#include <cstdint>
#include <vector>

#include "hub/platform/screen_capture.h"

namespace vopa::remote {

bool jpeg_available();

// Keeps its compressor between frames; one encoder serves one thread at a time.
class JpegEncoder {
  public:
    JpegEncoder();
    ~JpegEncoder();
    JpegEncoder(const JpegEncoder&) = delete;
    JpegEncoder& operator=(const JpegEncoder&) = delete;

    // The JPEG file of the frame at `quality` (1 … 100).
    std::vector<std::uint8_t> encode(const platform::ScreenFrame& frame, int quality);

  private:
    void* handle_ = nullptr;
};

}  // namespace vopa::remote
