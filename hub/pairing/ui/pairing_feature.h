// Trusted phones and pairing in the hub: the device list loaded from and saved to the settings, the
// phone routes and the device check handed to the phone companion, the login page's pairing part, the
// pairing strip with the device list on the desktop page "mobile", and its three operations.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QDialog>
#include <QPointer>

#include "hub/foundation/window_queue.h"
#include "hub/pairing/pairing_book.h"
#include "hub/pairing/trusted_devices.h"

class QWidget;

namespace vopa {
struct Composition;
class GameHub;
}  // namespace vopa

namespace vopa::phone {
class PhoneFeature;
}

namespace vopa::pairing {

class PairingFeature {
  public:
    explicit PairingFeature(phone::PhoneFeature& phone);
    ~PairingFeature();

    // Loads the trusted devices from the settings (after the hub's start) and forgets pending pairings.
    void start(GameHub& hub);
    // Writes what is not saved yet; called when the hub closes.
    void close(GameHub& hub);

    // Button "Handy-Code eingeben": approves the phone whose code the user types.
    void approve_mobile_pair_code(GameHub& hub);
    // Button "QR-Code anzeigen": a one-time link as a QR code in its own window.
    void show_mobile_pair_qr(GameHub& hub);
    // Button "Gespeicherte Geräte löschen": after asking, every trusted phone must pair again.
    void revoke_trusted_mobile_devices(GameHub& hub);
    // A device list row's button: after asking, that one phone must pair again.
    void revoke_trusted_device(GameHub& hub, const std::string& id);
    // A device list row's button: asks for a new name (not empty, at most DEVICE_NAME_LIMIT
    // characters, control characters dropped) and stores it.
    void rename_trusted_device(GameHub& hub, const std::string& id);

    // The strip and the device list on the desktop page "mobile".
    QWidget* build_section(GameHub& hub, QWidget* parent);

    // The device check for the phone companion's handler threads.
    std::optional<phone::KnownDevice> check(std::string_view cookie) const;
    std::shared_ptr<PairingBook> book() const;
    std::shared_ptr<TrustedDevices> devices() const;

    // The QR window while it is open, and the link it shows.
    QDialog* qr_window() const { return qr_window_; }
    const std::string& qr_link() const { return qr_link_; }

  private:
    struct Runtime;
    std::shared_ptr<Runtime> runtime() const;
    void save(GameHub& hub);

    phone::PhoneFeature& phone_;
    std::shared_ptr<Runtime> runtime_;  // replaced at each start; read by handler threads
    QPointer<GameHub> hub_;
    SharedWindowQueue window_;
    QPointer<QDialog> qr_window_;
    std::string qr_link_;
    std::string qr_token_;  // the open window's token
    Lifetime lifetime_;
};

// Puts pairing into the hub; its dialogs are the hub's.
std::shared_ptr<PairingFeature> install_pairing_feature(Composition& composition, phone::PhoneFeature& phone);

}  // namespace vopa::pairing
