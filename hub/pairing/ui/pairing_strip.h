// The pairing strip on the desktop page "mobile" (the count of trusted devices and the three buttons)
// and below it the list of trusted devices, each with its pairing date, last use and revoke button.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "hub/pairing/trusted_devices.h"

class QWidget;

namespace vopa {
class GameHub;
}

namespace vopa::pairing {

struct PairingButtons {
    std::function<void()> enter_code;
    std::function<void()> show_qr;
    std::function<void()> revoke_all;
    std::function<void(const std::string& id)> revoke_one;
    std::function<void(const std::string& id)> rename_one;
};

QWidget* build_pairing_section(QWidget* parent, GameHub& hub, const std::vector<TrustedDevice>& devices,
                               PairingButtons buttons);

}  // namespace vopa::pairing
