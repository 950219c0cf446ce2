// Secret protection on Linux: AES-256-GCM under a random per-user key kept in a file only the user can read.
#include "hub/platform/linux/aes_gcm_secret_protector.h"

#include <memory>

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/log.h"

namespace vopa::platform {

namespace {

constexpr std::size_t KEY_SIZE = 32;
constexpr std::size_t NONCE_SIZE = 12;
constexpr std::size_t TAG_SIZE = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

struct FileDescriptor {
    int fd;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

Bytes read_all(int fd) {
    Bytes data(KEY_SIZE + 1);
    std::size_t filled = 0;
    while (filled < data.size()) {
        ssize_t n = ::read(fd, data.data() + filled, data.size() - filled);
        if (n < 0) return {};
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    data.resize(filled);
    return data;
}

}  // namespace

Bytes AesGcmSecretProtector::read_key() const {
    FileDescriptor file{::open(key_file_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW)};
    if (file.fd < 0) return {};
    struct stat info {};
    if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
        (info.st_mode & 077) != 0) {
        return {};
    }
    Bytes key = read_all(file.fd);
    return key.size() == KEY_SIZE ? key : Bytes{};
}

Bytes AesGcmSecretProtector::read_or_create_key() const {
    if (Bytes key = read_key(); !key.empty()) return key;
    std::error_code ignored;
    std::filesystem::create_directories(key_file_.parent_path(), ignored);
    FileDescriptor file{::open(key_file_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600)};
    if (file.fd < 0) return read_key();  // another process may have created it just now
    Bytes key = crypto_.random_bytes(KEY_SIZE);
    if (::write(file.fd, key.data(), key.size()) != static_cast<ssize_t>(key.size()) ||
        ::fsync(file.fd) != 0) {
        ::unlink(key_file_.c_str());
        return {};
    }
    return key;
}

Bytes AesGcmSecretProtector::protect(const Bytes& plain) const {
    try {
        Bytes key = read_or_create_key();
        if (key.empty()) return {};
        Bytes out = crypto_.random_bytes(NONCE_SIZE);
        out.resize(NONCE_SIZE + plain.size() + TAG_SIZE);
        CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
        int length = 0;
        int final_length = 0;
        if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), out.data()) != 1 ||
            EVP_EncryptUpdate(ctx.get(), out.data() + NONCE_SIZE, &length, plain.data(),
                              static_cast<int>(plain.size())) != 1 ||
            EVP_EncryptFinal_ex(ctx.get(), out.data() + NONCE_SIZE + length, &final_length) != 1 ||
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, TAG_SIZE,
                                out.data() + NONCE_SIZE + plain.size()) != 1) {
            return {};
        }
        return out;
    } catch (...) {
        log::error("secrets", "protecting failed: " + log::current_exception_text());
        return {};
    }
}

Bytes AesGcmSecretProtector::unprotect(const Bytes& sealed) const {
    try {
        if (sealed.size() < NONCE_SIZE + TAG_SIZE) return {};
        Bytes key = read_key();
        if (key.empty()) return {};
        const std::size_t body = sealed.size() - NONCE_SIZE - TAG_SIZE;
        Bytes plain(body);
        Bytes tag(sealed.end() - TAG_SIZE, sealed.end());
        CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
        int length = 0;
        int final_length = 0;
        if (!ctx ||
            EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), sealed.data()) != 1 ||
            EVP_DecryptUpdate(ctx.get(), plain.data(), &length, sealed.data() + NONCE_SIZE,
                              static_cast<int>(body)) != 1 ||
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, TAG_SIZE, tag.data()) != 1 ||
            EVP_DecryptFinal_ex(ctx.get(), plain.data() + length, &final_length) != 1) {
            return {};  // wrong key or tampered data
        }
        return plain;
    } catch (...) {
        log::error("secrets", "unprotecting failed: " + log::current_exception_text());
        return {};
    }
}

}  // namespace vopa::platform
