// How the phone that watches or controls the screen had logged in.
#pragma once

#include <string>

namespace vopa::remote {

struct LoginOrigin {
    bool trusted_device = false;  // a trusted device's token; otherwise the connection code
    std::string device_name;      // the trusted device's name
    bool tunnel = false;          // through the cloud tunnel; otherwise from the home network
    std::string id;               // the login consent is given to ("code-3", "device-…")
    std::string address;          // a code login's client address
    bool operator==(const LoginOrigin&) const = default;
};

}  // namespace vopa::remote
