// What is pending while phones pair: the requests of phones waiting for their code to be typed at the
// PC, the one-time QR tokens and each client's recent pairing requests. Memory only; it shares the
// trusted devices' lock, since an approval or a QR link changes both.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hub/pairing/trusted_devices.h"

namespace vopa::pairing {

inline constexpr double REQUEST_LIFETIME_S = 300;
inline constexpr double QR_LIFETIME_S = 180;
inline constexpr double REQUEST_RATE_WINDOW_S = 60;
inline constexpr std::size_t REQUESTS_PER_WINDOW = 5;
// Pending requests at most, overall and per client: a swarm of addresses cannot fill the book (and
// the trusted devices' lock it shares stays short).
inline constexpr std::size_t MAX_PENDING_REQUESTS = 64;
inline constexpr std::size_t PENDING_PER_CLIENT = 5;
inline constexpr std::size_t REQUEST_ID_BYTES = 18;
inline constexpr std::size_t QR_TOKEN_BYTES = 28;
inline constexpr int CODE_DRAWS = 20;

struct PairingRequest {
    std::string code;
    std::string ip;  // the requester's client key
    double created = 0;
    double expires = 0;
    std::string approved_token;  // "" until the PC user approves
    std::string name;            // the device name the phone's user agent gave
};

class PairingBook {
  public:
    explicit PairingBook(TrustedDevices& devices) : devices_(devices) {}

    struct Requested {
        bool too_many = false;
        std::string id;
        std::string code;
    };
    // A phone at `client` asks for a pairing code; `name` (cleaned here) names the device once approved.
    Requested request(const std::string& client, double now, std::string_view name = {});

    struct Status {
        enum Kind { GONE, PAIRED, PENDING } kind = GONE;
        std::string token;      // PAIRED: the device token, handed out this once
        long long seconds = 0;  // PENDING: seconds left
    };
    Status status(std::string_view id, double now);

    // A one-time QR token valid for QR_LIFETIME_S.
    std::string make_qr_token(double now);
    // Uses up a QR token: the new device's token when it was valid, else nothing. `name` (cleaned
    // here) names the new device.
    std::optional<std::string> redeem_qr_token(std::string_view token, double now,
                                               std::string_view name = {});

    // Told (on the redeeming thread, outside the lock) when a QR token was used, with the name of the
    // device it paired, so the window showing that code can say so.
    using QrUsed = std::function<void(const std::string& token, const std::string& device_name)>;
    void on_qr_used(QrUsed listener);

    // The PC user typed `code`: the first pending request with that code gets a device token and the
    // device is trusted. False when no pending request has it.
    bool approve(std::string_view code, double now);

    std::size_t pending_count() const;

  private:
    void prune_locked(double now);
    std::string new_device_token() const;

    TrustedDevices& devices_;
    std::map<std::string, PairingRequest> pending_;
    std::vector<std::string> pending_order_;  // ids in the order the requests came
    std::map<std::string, double> qr_tokens_;
    std::map<std::string, std::vector<double>> request_rate_;
    QrUsed qr_used_;
};

}  // namespace vopa::pairing
