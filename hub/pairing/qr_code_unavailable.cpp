// Builds without libqrencode: every QR request says the encoder is missing.
#include "hub/pairing/qr_code.h"

namespace vopa::pairing {

QrResult encode_qr(std::string_view) {
    QrResult result;
    result.unavailable = true;
    result.error = "libqrencode ist in dieser Ausgabe nicht enthalten";
    return result;
}

}  // namespace vopa::pairing
