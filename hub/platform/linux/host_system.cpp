// Local time through localtime_r and gmtime_r; the processor is the one the program was built for.
#include "hub/platform/host_system.h"

#include "hub/platform/environment.h"

namespace vopa::platform {

std::tm local_time(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    return local;
}

std::tm utc_time(std::time_t when) {
    std::tm utc{};
    gmtime_r(&when, &utc);
    return utc;
}

std::string machine_processor([[maybe_unused]] const Environment& env) {
#if defined(__x86_64__)
    return "x86_64";
#elif defined(__aarch64__)
    return "aarch64";
#else
    return "";
#endif
}

}  // namespace vopa::platform
