// The window that shows the QR pairing link: the code painted at whole-pixel cells, what to do with it,
// and the buttons to copy the link and to close.
#pragma once

#include <string>

#include "hub/pairing/qr_code.h"

class QDialog;

namespace vopa {
class GameHub;
}

namespace vopa::pairing {

// The pixels per module for a code of `modules` per side: max(4, min(8, 360 / modules)).
int qr_cell_size(int modules);

// Opens the window over the hub window (it stays until closed) and returns it.
QDialog* open_qr_window(GameHub& hub, const QrMatrix& matrix, const std::string& link);

// The window's link was used: the code goes (it pairs nothing more) and the window names the device
// it paired.
void mark_qr_used(QDialog* window, const std::string& device_name);

}  // namespace vopa::pairing
