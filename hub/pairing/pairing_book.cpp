#include "hub/pairing/pairing_book.h"

#include <algorithm>
#include <cmath>

#include "hub/pairing/device_names.h"
#include "hub/pairing/pairing_texts.h"
#include "hub/phone/phone_access.h"
#include "hub/phone/phone_http.h"

namespace vopa::pairing {

std::string PairingBook::new_device_token() const {
    return phone::make_session_token(devices_.crypto(), DEVICE_TOKEN_BYTES);
}

void PairingBook::prune_locked(double now) {
    for (auto it = pending_.begin(); it != pending_.end();) {
        it = it->second.expires <= now ? pending_.erase(it) : std::next(it);
    }
    pending_order_.erase(std::remove_if(pending_order_.begin(), pending_order_.end(),
                                        [this](const std::string& id) { return !pending_.count(id); }),
                         pending_order_.end());
    for (auto it = qr_tokens_.begin(); it != qr_tokens_.end();) {
        it = it->second <= now ? qr_tokens_.erase(it) : std::next(it);
    }
    // Clients that stopped asking leave nothing behind.
    for (auto it = request_rate_.begin(); it != request_rate_.end();) {
        std::vector<double>& times = it->second;
        times.erase(std::remove_if(times.begin(), times.end(),
                                   [now](double t) { return now - t >= REQUEST_RATE_WINDOW_S; }),
                    times.end());
        it = times.empty() ? request_rate_.erase(it) : std::next(it);
    }
}

PairingBook::Requested PairingBook::request(const std::string& client, double now, std::string_view name) {
    std::string cleaned = clean_device_name(name);
    const platform::Crypto& crypto = devices_.crypto();
    std::lock_guard lock(devices_.mutex());
    prune_locked(now);
    if (pending_.size() >= MAX_PENDING_REQUESTS) return {true, {}, {}};
    const auto from_client = std::count_if(
        pending_.begin(), pending_.end(), [&client](const auto& entry) { return entry.second.ip == client; });
    if (static_cast<std::size_t>(from_client) >= PENDING_PER_CLIENT) return {true, {}, {}};
    std::vector<double>& times = request_rate_[client];
    if (times.size() >= REQUESTS_PER_WINDOW) return {true, {}, {}};
    times.push_back(now);

    std::string code;
    for (int draw = 0; draw < CODE_DRAWS; ++draw) {
        code = phone::make_connection_code(crypto);
        const bool taken = std::any_of(pending_.begin(), pending_.end(),
                                       [&code](const auto& entry) { return entry.second.code == code; });
        if (!taken) break;
    }
    std::string id;
    do {
        id = phone::make_session_token(crypto, REQUEST_ID_BYTES);
    } while (pending_.count(id));
    pending_[id] = PairingRequest{code, client, now, now + REQUEST_LIFETIME_S, {}, std::move(cleaned)};
    pending_order_.push_back(id);
    return {false, id, code};
}

PairingBook::Status PairingBook::status(std::string_view id, double now) {
    std::lock_guard lock(devices_.mutex());
    prune_locked(now);
    const auto found = pending_.find(std::string(id));
    if (found == pending_.end()) return {};
    if (!found->second.approved_token.empty()) {
        Status paired{Status::PAIRED, std::move(found->second.approved_token), 0};
        pending_.erase(found);
        pending_order_.erase(std::remove(pending_order_.begin(), pending_order_.end(), std::string(id)),
                             pending_order_.end());
        return paired;
    }
    const double left = std::max(0.0, std::floor(found->second.expires - now));
    return {Status::PENDING, {}, static_cast<long long>(left)};
}

std::string PairingBook::make_qr_token(double now) {
    std::string token = phone::make_session_token(devices_.crypto(), QR_TOKEN_BYTES);
    std::lock_guard lock(devices_.mutex());
    prune_locked(now);
    qr_tokens_[token] = now + QR_LIFETIME_S;
    return token;
}

std::optional<std::string> PairingBook::redeem_qr_token(std::string_view token, double now,
                                                        std::string_view name) {
    std::string device_token = new_device_token();
    std::string cleaned = clean_device_name(name);
    if (cleaned.empty()) cleaned = translated(texts::DEFAULT_DEVICE);
    QrUsed listener;
    {
        std::lock_guard lock(devices_.mutex());
        prune_locked(now);
        if (token.empty()) return std::nullopt;
        const auto found = qr_tokens_.find(std::string(token));
        if (found == qr_tokens_.end()) return std::nullopt;
        const bool valid = found->second > now;
        qr_tokens_.erase(found);
        if (!valid) return std::nullopt;
        devices_.add_locked(device_token, cleaned);
        listener = qr_used_;
    }
    devices_.request_save();
    if (listener) listener(std::string(token), cleaned);
    return device_token;
}

void PairingBook::on_qr_used(QrUsed listener) {
    std::lock_guard lock(devices_.mutex());
    qr_used_ = std::move(listener);
}

bool PairingBook::approve(std::string_view code, double now) {
    std::string device_token = new_device_token();
    {
        std::lock_guard lock(devices_.mutex());
        prune_locked(now);
        if (code.empty()) return false;
        PairingRequest* request = nullptr;
        for (const std::string& id : pending_order_) {
            PairingRequest& candidate = pending_.at(id);
            // Every request is compared; the first match wins. An approved request keeps its token for
            // its phone: typing its code again pairs nothing more.
            const bool equal = phone::equal_in_constant_time(candidate.code, code);
            if (equal && request == nullptr && candidate.approved_token.empty()) request = &candidate;
        }
        if (request == nullptr) return false;
        request->approved_token = device_token;
        devices_.add_locked(device_token, request->name);
    }
    devices_.request_save();
    return true;
}

std::size_t PairingBook::pending_count() const {
    std::lock_guard lock(devices_.mutex());
    return pending_.size();
}

}  // namespace vopa::pairing
