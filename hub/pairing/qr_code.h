// The module matrix of a QR code (ISO/IEC 18004) for one text: byte mode, error correction level M,
// the smallest version that holds it, and the 4-module quiet zone included.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vopa::pairing {

inline constexpr int QR_QUIET_ZONE = 4;

struct QrMatrix {
    int size = 0;            // modules per side, quiet zone included
    std::vector<bool> dark;  // row by row
    bool at(int x, int y) const { return dark[static_cast<std::size_t>(y) * size + x]; }
};

struct QrResult {
    bool ok = false;
    bool unavailable = false;  // no encoder in this build
    std::string error;         // why it failed
    QrMatrix matrix;
};

QrResult encode_qr(std::string_view text);

}  // namespace vopa::pairing
