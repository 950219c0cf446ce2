// Digests and randomness through Windows CNG (BCrypt).
#include "hub/platform/windows/bcrypt_crypto.h"

#include <climits>
#include <stdexcept>

// clang-format off
#include <windows.h>
#include <bcrypt.h>
// clang-format on

namespace vopa::platform {

namespace {

bool ok(NTSTATUS status) {
    return status >= 0;
}

struct Algorithm {
    BCRYPT_ALG_HANDLE handle = nullptr;
    ~Algorithm() {
        if (handle != nullptr) BCryptCloseAlgorithmProvider(handle, 0);
    }
};

struct Hash {
    BCRYPT_HASH_HANDLE handle = nullptr;
    ~Hash() {
        if (handle != nullptr) BCryptDestroyHash(handle);
    }
};

Bytes digest(LPCWSTR algorithm_id, std::string_view data) {
    Algorithm algorithm;
    if (!ok(BCryptOpenAlgorithmProvider(&algorithm.handle, algorithm_id, nullptr, 0))) {
        throw std::runtime_error("digest failed");
    }
    DWORD length = 0;
    ULONG written = 0;
    if (!ok(BCryptGetProperty(algorithm.handle, BCRYPT_HASH_LENGTH, reinterpret_cast<PUCHAR>(&length),
                              sizeof(length), &written, 0))) {
        throw std::runtime_error("digest failed");
    }
    Hash hash;
    // With no object buffer given, CNG allocates and frees the hash object itself.
    if (!ok(BCryptCreateHash(algorithm.handle, &hash.handle, nullptr, 0, nullptr, 0, 0))) {
        throw std::runtime_error("digest failed");
    }
    auto* bytes = reinterpret_cast<PUCHAR>(const_cast<char*>(data.data()));
    std::size_t left = data.size();
    while (left > 0) {
        const ULONG chunk = left > ULONG_MAX ? ULONG_MAX : static_cast<ULONG>(left);
        if (!ok(BCryptHashData(hash.handle, bytes, chunk, 0))) throw std::runtime_error("digest failed");
        bytes += chunk;
        left -= chunk;
    }
    Bytes out(length);
    if (!ok(BCryptFinishHash(hash.handle, out.data(), length, 0))) throw std::runtime_error("digest failed");
    return out;
}

}  // namespace

Bytes BcryptCrypto::sha1(std::string_view data) const {
    return digest(BCRYPT_SHA1_ALGORITHM, data);
}

Bytes BcryptCrypto::sha256(std::string_view data) const {
    return digest(BCRYPT_SHA256_ALGORITHM, data);
}

Bytes BcryptCrypto::random_bytes(std::size_t count) const {
    Bytes out(count);
    std::size_t filled = 0;
    while (filled < count) {
        const ULONG chunk = count - filled > ULONG_MAX ? ULONG_MAX : static_cast<ULONG>(count - filled);
        if (!ok(BCryptGenRandom(nullptr, out.data() + filled, chunk, BCRYPT_USE_SYSTEM_PREFERRED_RNG))) {
            throw std::runtime_error("random source failed");
        }
        filled += chunk;
    }
    return out;
}

}  // namespace vopa::platform
