// Secret protection through DPAPI: the sealed bytes can be opened only by the same Windows user.
#include "hub/platform/windows/dpapi_secret_protector.h"

#include <climits>

#include "common/log.h"

// clang-format off
#include <windows.h>
#include <dpapi.h>
// clang-format on

namespace vopa::platform {

namespace {

// Never a UI prompt: the data is bound to the logged-in user and nothing else.
constexpr DWORD FLAGS = CRYPTPROTECT_UI_FORBIDDEN;

Bytes run(const Bytes& input, bool seal) {
    try {
        if (input.size() > ULONG_MAX) return {};
        DATA_BLOB in{static_cast<DWORD>(input.size()), const_cast<BYTE*>(input.data())};
        DATA_BLOB out{0, nullptr};
        BOOL done = seal ? CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, FLAGS, &out)
                         : CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, FLAGS, &out);
        if (!done) return {};
        Bytes result;
        try {
            result.assign(out.pbData, out.pbData + out.cbData);
        } catch (...) {
            LocalFree(out.pbData);
            log::warning("secrets", "DPAPI result not taken: " + log::current_exception_text());
            return {};
        }
        SecureZeroMemory(out.pbData, out.cbData);  // the plain text must not linger in freed memory
        LocalFree(out.pbData);
        return result;
    } catch (...) {
        log::warning("secrets", "DPAPI call failed: " + log::current_exception_text());
        return {};
    }
}

}  // namespace

Bytes DpapiSecretProtector::protect(const Bytes& plain) const {
    return run(plain, true);
}

Bytes DpapiSecretProtector::unprotect(const Bytes& sealed) const {
    if (sealed.empty()) return {};
    return run(sealed, false);
}

}  // namespace vopa::platform
