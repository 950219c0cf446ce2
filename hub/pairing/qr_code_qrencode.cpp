// The QR matrix from libqrencode.
#include <cerrno>
#include <cstring>
#include <memory>

#include <qrencode.h>

#include "hub/pairing/qr_code.h"

namespace vopa::pairing {

QrResult encode_qr(std::string_view text) {
    QrResult result;
    // Version 0 asks for the smallest symbol that holds the data; the whole text is one 8-bit segment.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(static_cast<int>(text.size()), reinterpret_cast<const unsigned char*>(text.data()),
                          0, QR_ECLEVEL_M),
        &QRcode_free);
    if (!code) {
        result.error = errno == ERANGE ? "Text zu lang für einen QR-Code" : std::strerror(errno);
        return result;
    }
    const int inner = code->width;
    QrMatrix& matrix = result.matrix;
    matrix.size = inner + 2 * QR_QUIET_ZONE;
    matrix.dark.assign(static_cast<std::size_t>(matrix.size) * matrix.size, false);
    for (int y = 0; y < inner; ++y) {
        for (int x = 0; x < inner; ++x) {
            // Bit 0 of each byte is the module's colour (1 = dark); the other bits describe its role.
            if (code->data[y * inner + x] & 1)
                matrix.dark[static_cast<std::size_t>(y + QR_QUIET_ZONE) * matrix.size + x + QR_QUIET_ZONE] =
                    true;
        }
    }
    result.ok = true;
    return result;
}

}  // namespace vopa::pairing
