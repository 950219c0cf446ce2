// Local time through localtime_s and gmtime_s; the processor from the environment Windows sets.
#include "hub/platform/host_system.h"

#include "hub/platform/environment.h"

namespace vopa::platform {

std::tm local_time(std::time_t when) {
    std::tm local{};
    localtime_s(&local, &when);
    return local;
}

std::tm utc_time(std::time_t when) {
    std::tm utc{};
    gmtime_s(&utc, &when);
    return utc;
}

std::string machine_processor(const Environment& env) {
    // A 32-bit hub on 64-bit Windows sees the machine's processor in PROCESSOR_ARCHITEW6432.
    auto processor = env.get("PROCESSOR_ARCHITEW6432");
    if (!processor || processor->empty()) processor = env.get("PROCESSOR_ARCHITECTURE");
    return processor.value_or("AMD64");
}

}  // namespace vopa::platform
