// Digests and randomness through OpenSSL's libcrypto.
#include "hub/platform/linux/openssl_crypto.h"

#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace vopa::platform {

namespace {

Bytes digest(const EVP_MD* md, std::string_view data) {
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), out.data(), &length, md, nullptr) != 1) {
        throw std::runtime_error("digest failed");
    }
    out.resize(length);
    return out;
}

}  // namespace

Bytes OpenSslCrypto::sha1(std::string_view data) const {
    return digest(EVP_sha1(), data);
}

Bytes OpenSslCrypto::sha256(std::string_view data) const {
    return digest(EVP_sha256(), data);
}

Bytes OpenSslCrypto::random_bytes(std::size_t count) const {
    Bytes out(count);
    if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1) {
        throw std::runtime_error("random source failed");
    }
    return out;
}

}  // namespace vopa::platform
