#include "hub/remote/jpeg_encoder.h"

#include <algorithm>
#include <stdexcept>

#if VOPA_HAVE_TURBOJPEG
#include <turbojpeg.h>
#endif

namespace vopa::remote {

#if VOPA_HAVE_TURBOJPEG

bool jpeg_available() {
    return true;
}

JpegEncoder::JpegEncoder() : handle_(tjInitCompress()) {}

JpegEncoder::~JpegEncoder() {
    if (handle_ != nullptr) tjDestroy(handle_);
}

std::vector<std::uint8_t> JpegEncoder::encode(const platform::ScreenFrame& frame, int quality) {
    const std::size_t row_bytes = static_cast<std::size_t>(std::max(0, frame.width)) * 3;
    const std::size_t stride = frame.stride > 0 ? static_cast<std::size_t>(frame.stride) : row_bytes;
    if (frame.width <= 0 || frame.height <= 0 || stride < row_bytes ||
        frame.pixels.size() < stride * static_cast<std::size_t>(frame.height - 1) + row_bytes)
        throw std::invalid_argument("frame without pixels");
    if (handle_ == nullptr) throw std::runtime_error("no JPEG compressor");
    // Written into a buffer of the worst-case size, so TurboJPEG never reallocates it.
    std::vector<std::uint8_t> jpeg(tjBufSize(frame.width, frame.height, TJSAMP_420));
    unsigned char* out = jpeg.data();
    unsigned long size = static_cast<unsigned long>(jpeg.size());
    const int format = frame.order == platform::PixelOrder::Rgb ? TJPF_RGB : TJPF_BGR;
    if (tjCompress2(handle_, frame.pixels.data(), frame.width, static_cast<int>(stride), frame.height, format,
                    &out, &size, TJSAMP_420, std::clamp(quality, 1, 100),
                    TJFLAG_NOREALLOC | TJFLAG_FASTDCT) != 0)
        throw std::runtime_error(tjGetErrorStr2(handle_));
    jpeg.resize(size);
    return jpeg;
}

#else

bool jpeg_available() {
    return false;
}

JpegEncoder::JpegEncoder() = default;
JpegEncoder::~JpegEncoder() = default;

std::vector<std::uint8_t> JpegEncoder::encode(const platform::ScreenFrame&, int) {
    throw std::runtime_error("built without JPEG");
}

#endif

}  // namespace vopa::remote
